// Feeds its input to the model-description reader, as GetFormat, a document's load and the
// feature populator read a model file. The reader must answer every input with a description
// or its own description error; anything else escaping (another exception, a crash) is a
// finding. The streaming read must take no input that the checked read refuses, and give
// what the checked read gives for every input it takes.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "description_dump.h"
#include "model_description.h"

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string const text(reinterpret_cast<const char*>(data), size);
    qrxplat::ModelDescription streamed;
    bool const taken = qrxplat::streamModelDescription(text, streamed);
    qrxplat::ModelDescription description;
    try {
        description = qrxplat::checkModelDescription(text, "input.json");
    } catch (qrxplat::DescriptionError const& e) {
        require(!taken);
        require(e.kind() == qrxplat::DescriptionError::kInvalid);
        static const char prefix[] = "input.json: not a readable model description: ";
        require(std::strncmp(e.what(), prefix, sizeof prefix - 1) == 0);
        return 0;
    }
    if (taken)
        require(testfiles::dumpDescription(streamed) == testfiles::dumpDescription(description));
    // What the reader accepts keeps its promises: keys unique per component, ids per model,
    // every path with a component.
    std::set<int> ids;
    for (qrxplat::DescribedComponent const& component : description.components) {
        std::set<std::wstring> keys;
        for (qrxplat::DescribedFeature const& feature : component.features) {
            require(keys.insert(feature.key).second);
            require(ids.insert(feature.record.id).second);
            for (auto const& path : feature.paths)
                require(!path.empty());
        }
    }
    return 0;
}
