#pragma once

// The model description: the JSON file that stands for a CAD model (its format, its
// file-information code and its components' feature trees). Read by the kit's GetFormat (the
// format alone), by sim when it loads a document (whose CAD model then holds it) and by the
// host's feature populator for a model that holds none. The format is documented in
// samples/README.md.

#include <functional>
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

// A description as a loaded model keeps it: the features of each component packed in one
// buffer, texts in UTF-8, unpacked at each import. It takes less memory than the file, where
// the unpacked description takes some three times the file.
struct StoredDescription {
    struct Component {
        std::string name;  // UTF-8
        size_t begin = 0;  // its features in `packed`
        size_t end = 0;
    };
    int format = 0;
    int infoCode = 0;
    std::vector<Component> components;  // in model order
    std::string packed;
};

// The format number alone, read as far as the top-level "format" and no further (the rest is
// not checked). Throws DescriptionError when the file cannot be read, is not JSON up to there,
// or has no valid "format".
int readDescriptionFormat(std::wstring const& path);

// The whole description, checked. Throws DescriptionError naming the file and the place of the
// first fault.
ModelDescription readModelDescription(std::wstring const& path);
StoredDescription readStoredDescription(std::wstring const& path);

// Hands each feature of the component, in order, to `take`, which may move from it; answers
// the component's name.
std::wstring unpackFeatures(StoredDescription const& stored, size_t component,
                            std::function<void(DescribedFeature&)> const& take);

// The same from text in memory; `source` names it in messages.
ModelDescription parseModelDescription(std::string const& text, std::string const& source);

// The two reads behind those: the streaming read, straight into `out`, which answers false at
// the first fault without naming it; and the checked read through a JSON tree, which names
// it. A description that the streaming read takes, the checked read takes alike.
bool streamModelDescription(std::string const& text, ModelDescription& out);
ModelDescription checkModelDescription(std::string const& text, std::string const& source);

}  // namespace qrxplat
