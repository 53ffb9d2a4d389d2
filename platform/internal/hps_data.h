#pragma once

// What the stand-in kit's handles hold. Read by the stand-ins and by sim, not by the system.

#include <string>

namespace HPS {
namespace detail {

// A model opened from a model description file.
struct CADModelData {
    std::wstring path;  // the description file
};

struct ComponentData {
    std::wstring name;
    int type;
};

}  // namespace detail
}  // namespace HPS
