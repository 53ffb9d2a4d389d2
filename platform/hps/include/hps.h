#pragma once

// Stand-in of the 3D kit's core types, as far as the add-on modules use them. Kit objects are
// handles: copies share one underlying object, and a default-made handle is empty.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#define HPS_API __attribute__((visibility("default")))

namespace HPS {

namespace detail {
struct CADModelData;
struct ComponentData;
}  // namespace detail

// UTF-8 text made from a wide text (the one place where wide text becomes UTF-8).
class HPS_API UTF8 {
  public:
    UTF8(const char* utf8);
    UTF8(const wchar_t* wide);
    UTF8(std::wstring const& wide);

    const char* GetBytes() const { return text_.c_str(); }

  private:
    std::string text_;
};

class HPS_API Exception : public std::runtime_error {
  public:
    explicit Exception(std::string const& message);
    ~Exception() override;
};

// Thrown by the kit's file operations.
class HPS_API IOException : public Exception {
  public:
    explicit IOException(std::string const& message, int result = 1);
    ~IOException() override;
    int result() const { return result_; }

  private:
    int result_;
};

// The open CAD model. The stand-in's model is read from a model description file.
class HPS_API CADModel {
  public:
    CADModel();
    virtual ~CADModel();
    CADModel(CADModel const&);
    CADModel& operator=(CADModel const&);

    bool Empty() const;

  protected:
    std::shared_ptr<detail::CADModelData> data_;
};

// The drawing surface of a document's view.
class HPS_API Canvas {
  public:
    Canvas();
    explicit Canvas(int id);
    bool Empty() const { return id_ == 0; }

  private:
    int id_;
};

// A node of the model's component tree.
class HPS_API Component {
  public:
    // The kit's component types; those of the model's topology lie in the 0x5000 block.
    enum ComponentType : uint32_t {
        None = 0,
        ExchangeTopoFace = 0x5004,
        ExchangeTopoEdge = 0x5007,
    };

    Component();
    explicit Component(std::wstring name, int type = 0);
    virtual ~Component();
    Component(Component const&);
    Component& operator=(Component const&);

    bool Empty() const { return data_ == nullptr; }
    std::wstring GetName() const;
    ComponentType GetComponentType() const;

    friend bool operator==(Component const& a, Component const& b) { return a.data_ == b.data_; }
    friend bool operator!=(Component const& a, Component const& b) { return !(a == b); }

  protected:
    std::shared_ptr<detail::ComponentData> data_;
};

// The segments that draw one component in the view, from the window down.
class HPS_API KeyPath {
  public:
    KeyPath();
};
using KeyPathArray = std::vector<KeyPath>;

// A path of components from a leaf up to the model's root.
class HPS_API ComponentPath {
  public:
    ComponentPath();
    explicit ComponentPath(std::vector<Component> components);

    size_t Size() const { return components_.size(); }
    std::vector<Component> const& GetComponents() const { return components_; }
    // Where the path's leaf is drawn; empty when it is not drawn in any view.
    KeyPathArray GetKeyPaths() const;

    friend bool operator==(ComponentPath const& a, ComponentPath const& b) {
        return a.components_ == b.components_;
    }

  private:
    std::vector<Component> components_;
};

// An event of the kit, told apart by its class's type identifier.
class HPS_API Event {
  public:
    Event();
    virtual ~Event();
    Event(Event const&) = default;
    Event& operator=(Event const&) = default;

    virtual intptr_t GetClassID() const;
};

// Components were highlighted or unhighlighted in a view.
class HPS_API ComponentHighlightEvent : public Event {
  public:
    enum class Action { None = 0, AddHighlight = 1, RemoveHighlight = 2 };

    ComponentHighlightEvent();
    ComponentHighlightEvent(Action highlightAction, ComponentPath highlightPath);
    ~ComponentHighlightEvent() override;
    ComponentHighlightEvent(ComponentHighlightEvent const&) = default;
    ComponentHighlightEvent& operator=(ComponentHighlightEvent const&) = default;

    intptr_t GetClassID() const override;

    Action action;
    ComponentPath path;
};

// Receives the kit's events.
class HPS_API EventHandler {
  public:
    enum class HandleResult { Handled, NotHandled };

    EventHandler();
    virtual ~EventHandler();
    EventHandler(EventHandler const&) = default;
    EventHandler& operator=(EventHandler const&) = default;

    virtual int Type() const;
    virtual int ObjectType() const;
    virtual bool Empty() const;
    virtual void Reset();
    virtual HandleResult Handle(Event const* event);
};

// Hands each event to the handlers subscribed to its type.
class HPS_API EventDispatcher {
  public:
    EventDispatcher();
    // A handler subscribed twice to one type gets its events once.
    void Subscribe(EventHandler const& handler, intptr_t type) const;
    void UnSubscribe(EventHandler const& handler, intptr_t type) const;
};

class HPS_API Database {
  public:
    static EventDispatcher GetEventDispatcher();
};

}  // namespace HPS
