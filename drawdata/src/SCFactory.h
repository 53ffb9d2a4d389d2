#pragma once

#include <memory>

#include <qrxsg/IFactory.h>

namespace qrxgl {

// The renderer layer's scene-data factory: a thin wrapper of a data-library factory.
class SCFactory : public qrxsg::IFactory {
  public:
    SCFactory();
    ~SCFactory() override;
    SCFactory(SCFactory const&) = delete;
    SCFactory& operator=(SCFactory const&) = delete;

    std::shared_ptr<qrxsg::Schema> create(short type, unsigned size) override;

  private:
    std::shared_ptr<qrxsg::IFactory> factory_;
};

}  // namespace qrxgl
