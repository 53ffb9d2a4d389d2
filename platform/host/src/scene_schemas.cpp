#include <qrxsg/SCSceneRT.h>
#include <qrxsg/SCSceneRes.h>
#include <qrxsg/SCSceneTopo.h>
#include <schema_numbers.h>

namespace qrxsg {

SCSceneTopo::SCSceneTopo() = default;
SCSceneTopo::~SCSceneTopo() = default;
short SCSceneTopo::type() const {
    return qrxplat::schema::kSceneTopo;
}
void SCSceneTopo::resize(unsigned size) {
    nodeTransforms.resize(size);
    nodeBoxes.resize(size);
}

SCSceneRes::SCSceneRes() = default;
SCSceneRes::~SCSceneRes() = default;
short SCSceneRes::type() const {
    return qrxplat::schema::kSceneRes;
}
void SCSceneRes::resize(unsigned size) {
    originalTransforms.resize(size);
    currentTransforms.resize(size);
}

SCSceneRT::SCSceneRT() = default;
SCSceneRT::~SCSceneRT() = default;
short SCSceneRT::type() const {
    return qrxplat::schema::kSceneRT;
}
void SCSceneRT::resize(unsigned size) {
    for (ItemGroup* group : {&faces, &edges, &points})
        group->nodeItems.resize(size);
}

}  // namespace qrxsg
