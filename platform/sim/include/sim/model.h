#pragma once

// Models for documents: a CAD model is opened from a model description file (JSON).

#include <string>

#include <hps.h>

#define SIM_API __attribute__((visibility("default")))

namespace sim {

// The model of the description at `path`. Nothing is read yet: the kit reads the description
// when it is asked about the model.
SIM_API HPS::CADModel openModel(std::string const& path);

}  // namespace sim
