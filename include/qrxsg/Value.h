#pragma once

#include <string>

#include <qrx/Api.h>

namespace qrxsg {

// A named, typed value of the host's data library. The type code says which Value it is:
// 0 bool, 1 int.
class QRX_HOST_API IValue {
  public:
    virtual ~IValue();
    virtual int getType() const = 0;
    virtual std::wstring const& getName() const = 0;

  protected:
    IValue() = default;
    IValue(IValue const&) = default;
    IValue& operator=(IValue const&) = default;
};

template <typename T, int Type>
class Value : public IValue {
  public:
    Value(const wchar_t* name, T value) : name_(name ? name : L""), value_(value) {}
    ~Value() override;

    int getType() const override { return Type; }
    std::wstring const& getName() const override { return name_; }

    T get() const { return value_; }
    void set(T value) { value_ = value; }

  private:
    std::wstring name_;
    T value_;
};

template <typename T, int Type>
Value<T, Type>::~Value() = default;

// Instantiated once, in the host library.
extern template class QRX_HOST_API Value<bool, 0>;
extern template class QRX_HOST_API Value<int, 1>;

}  // namespace qrxsg
