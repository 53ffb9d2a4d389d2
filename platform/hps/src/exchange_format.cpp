/*
 * Reads a file's format number from its model description and turns a failed read into the kit's
 * IOException.
 */
#include <sprk_exchange.h>

#include "model_description.h"
#include "utf.h"

namespace HPS {
namespace Exchange {
namespace File {

Format::Type GetFormat(UTF8 const& fileName) {
    try {
        return static_cast<Format::Type>(
            qrxplat::readDescriptionFormat(qrxplat::fromFileName(fileName.GetBytes())));
    } catch (qrxplat::DescriptionError const& e) {
        // The error's kind is not passed on: a missing and an invalid file differ only in the
        // message.
        throw IOException(e.what());
    }
}

}  // namespace File
}  // namespace Exchange
}  // namespace HPS
