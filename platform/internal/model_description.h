#pragma once

// The model description: the JSON file that stands for a CAD model (its format, its
// file-information code and its components' feature trees). Read by the kit's GetFormat, the
// host's feature populator and sim. The format is documented in samples/README.md.

#include <stdexcept>
#include <string>
#include <vector>

#include <qrxsg/SCFeatures.h>

namespace qrxplat {

// Why a description could not be read.
class DescriptionError : public std::runtime_error {
  public:
    enum Kind { kMissing, kInvalid };
    DescriptionError(Kind kind, std::string const& message)
        : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

// One component of a feature path, as the description names it.
struct PathNode {
    std::wstring name;
    int type = 0;
};

struct DescribedFeature {
    std::wstring key;
    qrxsg::FeatureRecord record;  // everything but `paths`
    // Each path from its leaf up to the model's root.
    std::vector<std::vector<PathNode>> paths;
};

struct DescribedComponent {
    std::wstring name;
    std::vector<DescribedFeature> features;
};

struct ModelDescription {
    int format = 0;
    int infoCode = 0;
    std::vector<DescribedComponent> components;  // in model order
};

// The format number alone: the file must be JSON with a valid "format"; the rest is not
// checked. Throws DescriptionError.
int readDescriptionFormat(std::wstring const& path);

// The whole description, checked. Throws DescriptionError naming the file and the place of the
// first fault.
ModelDescription readModelDescription(std::wstring const& path);

// The same from text in memory; `source` names it in messages.
ModelDescription parseModelDescription(std::string const& text, std::string const& source);

}  // namespace qrxplat
