/*
 * Implements the kit's basic types: text, exceptions, and the handles for models, components and
 * event handlers. Component and model handles share their data when copied, and a default-made
 * handle has none. Queries on an empty component therefore answer neutral values instead of
 * failing.
 */
#include <hps.h>

#include <cstring>
#include <cwchar>

#include "hps_data.h"
#include "utf.h"

namespace HPS {

// Null text becomes an empty string, here and in the wide constructor, as std::string must not be
// built from null.
UTF8::UTF8(const char* utf8) : text_(utf8 ? utf8 : "") {}
UTF8::UTF8(const wchar_t* wide)
    : text_(wide ? qrxplat::toUtf8(wide, std::wcslen(wide)) : std::string()) {}
UTF8::UTF8(std::wstring const& wide) : text_(qrxplat::toUtf8(wide)) {}

Exception::Exception(std::string const& message) : std::runtime_error(message) {}
Exception::~Exception() = default;

IOException::IOException(std::string const& message, int result)
    : Exception(message), result_(result) {}
IOException::~IOException() = default;

CADModel::CADModel() = default;
CADModel::~CADModel() = default;
CADModel::CADModel(CADModel const&) = default;
CADModel& CADModel::operator=(CADModel const&) = default;
bool CADModel::Empty() const {
    return data_ == nullptr;
}

Canvas::Canvas() : id_(0) {}
Canvas::Canvas(int id) : id_(id) {}

Component::Component() = default;
// Only name and type are given, so the drawn flag keeps its initial true. Copies of the handle
// share this data, and a change to it shows through each of them.
Component::Component(std::wstring name, int type)
    : data_(std::make_shared<detail::ComponentData>(detail::ComponentData{std::move(name), type})) {
}
Component::~Component() = default;
Component::Component(Component const&) = default;
Component& Component::operator=(Component const&) = default;
std::wstring Component::GetName() const {
    return data_ ? data_->name : std::wstring();
}
// An empty handle answers type 0.
Component::ComponentType Component::GetComponentType() const {
    return static_cast<ComponentType>(data_ ? data_->type : 0);
}

ComponentPath::ComponentPath() = default;
ComponentPath::ComponentPath(std::vector<Component> components)
    : components_(std::move(components)) {}

KeyPath::KeyPath() = default;

// Looks at the first component alone, which is the leaf; whether its ancestors are drawn plays no
// part. An empty path or an empty leaf gives no key paths.
KeyPathArray ComponentPath::GetKeyPaths() const {
    // The stand-in draws a component once, so a drawn leaf has one key path.
    if (components_.empty() || components_.front().Empty())
        return {};
    return detail::ComponentAccess::data(components_.front())->drawn ? KeyPathArray(1)
                                                                     : KeyPathArray();
}

EventHandler::EventHandler() = default;
EventHandler::~EventHandler() = default;
// The base handler's answers are placeholders for derived classes to override: type 0, not empty,
// and Reset does nothing.
int EventHandler::Type() const {
    return 0;
}
int EventHandler::ObjectType() const {
    return 0;
}
bool EventHandler::Empty() const {
    return false;
}
void EventHandler::Reset() {}
// A handler that does not override this reports each event as not handled, and injectEvent still
// lists that result.
EventHandler::HandleResult EventHandler::Handle(Event const*) {
    return HandleResult::NotHandled;
}

}  // namespace HPS
