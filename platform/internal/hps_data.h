#pragma once

// What the stand-in kit's handles hold. Read by the stand-ins and by sim, not by the system.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <hps.h>

#include "model_description.h"

namespace HPS {
namespace detail {

struct ComponentData;

// A component of a model by its parent (null at the root), name and type; the name is the
// component's own, which never changes.
struct ComponentKey {
    ComponentData const* parent;
    std::wstring_view name;
    int type;
    friend bool operator<(ComponentKey const& a, ComponentKey const& b) {
        if (a.parent != b.parent)
            return std::less<ComponentData const*>()(a.parent, b.parent);
        if (a.type != b.type)
            return a.type < b.type;
        return a.name < b.name;
    }
};

// A model opened from a model description file.
struct CADModelData {
    std::wstring path;  // the description file
    // The description as read when the document was loaded, or by the first populate of a
    // model opened without reading; null until then.
    std::shared_ptr<qrxplat::StoredDescription const> description;
    // The model's component tree as far as feature paths have named it, so that one component
    // has one handle however often it is named and however often the features are read.
    std::map<ComponentKey, Component> components;
};

struct ComponentData {
    std::wstring name;
    int type;
    bool drawn = true;  // shown in a view, so that its path has a key path
};

// The stand-ins' way to the data behind a component handle, which the kit's header keeps to
// itself.
struct ComponentAccess : Component {
    static ComponentData* data(Component const& component) {
        return (component.*(&ComponentAccess::data_)).get();
    }
};

// Reaches the object behind a model handle, which the kit's header keeps to itself.
struct ModelAccess : CADModel {
    static std::shared_ptr<CADModelData> const& data(CADModel const& model) {
        return model.*(&ModelAccess::data_);
    }
    static CADModel make(std::shared_ptr<CADModelData> data) {
        CADModel model;
        model.*(&ModelAccess::data_) = std::move(data);
        return model;
    }
};

}  // namespace detail
}  // namespace HPS
