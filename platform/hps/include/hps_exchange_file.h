#pragma once

// HPS::Exchange: the exchange model and the file export functions with their option kits.

#include <string>
#include <utility>
#include <vector>

#include <hps.h>

namespace HPS {
namespace Exchange {

// A model of the exchange library, made from the kit's model of a document.
class HPS_API CADModel : public HPS::CADModel {
  public:
    CADModel();
    // Converting: the exchange model behind a kit model (empty when that one is).
    CADModel(HPS::CADModel const& model);
    ~CADModel() override;
    CADModel(CADModel const&);
    CADModel& operator=(CADModel const&);

    // The exchange library's own entity behind the model; null for an empty model.
    void* GetExchangeEntity() const;
};

namespace JT {
enum class Content { Geometry = 0, Tessellation = 1, GeometryAndTessellation = 2 };
enum class Version { JT81 = 0, JT95 = 1, JT100 = 2 };
}  // namespace JT

namespace detail {

// What an option kit holds: whether it came from GetDefault, and the settings made on it
// since, in the order they were first made.
class HPS_API OptionsKit {
  protected:
    OptionsKit() = default;
    void MarkDefault() { default_ = true; }
    void Set(const char* name, std::string value);

    bool default_ = false;
    std::vector<std::pair<std::string, std::string>> settings_;
};

}  // namespace detail

class HPS_API ExportFBXOptionsKit : public detail::OptionsKit {
  public:
    static ExportFBXOptionsKit GetDefault();
};

class HPS_API ExportGLTFOptionsKit : public detail::OptionsKit {
  public:
    static ExportGLTFOptionsKit GetDefault();
};

class HPS_API ExportU3DOptionsKit : public detail::OptionsKit {
  public:
    static ExportU3DOptionsKit GetDefault();
};

class HPS_API ExportJTOptionsKit : public detail::OptionsKit {
  public:
    static ExportJTOptionsKit GetDefault();
    ExportJTOptionsKit& SetPMI(bool state);
    ExportJTOptionsKit& SetContent(JT::Content content);
    ExportJTOptionsKit& SetVersion(JT::Version version);
};

class HPS_API ExportACISOptionsKit : public detail::OptionsKit {
  public:
    static ExportACISOptionsKit GetDefault();
    ExportACISOptionsKit& SetBinary(bool state);
};

// The writers take the file name as UTF-8. They return nothing and report failure by throwing
// (HPS::IOException when the file cannot be written).
namespace File {

HPS_API void ExportFBX(CADModel const& model, const char* fileName,
                       ExportFBXOptionsKit const& options);
HPS_API void ExportGLTF(CADModel const& model, const char* fileName,
                        ExportGLTFOptionsKit const& options);
HPS_API void ExportU3D(CADModel const& model, const char* fileName,
                       ExportU3DOptionsKit const& options);
HPS_API void ExportVRML(CADModel const& model, const char* fileName);
HPS_API void ExportJT(CADModel const& model, const char* fileName,
                      ExportJTOptionsKit const& options);
HPS_API void ExportACIS(CADModel const& model, const char* fileName,
                        ExportACISOptionsKit const& options);

}  // namespace File

}  // namespace Exchange
}  // namespace HPS
