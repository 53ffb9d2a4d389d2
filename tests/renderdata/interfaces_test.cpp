/*
 * Pins down how the three render interfaces behave as base classes, and the depth constants of
 * IRenderContext. Small implementations carry a tag as their state; the typed tests run once per
 * interface and use them to check that assignment through the interface leaves derived state alone
 * and that a copy can be deleted through a base pointer.
 */
#include <string>
#include <type_traits>
#include <typeinfo>

#include <gtest/gtest.h>

#include <qrxgl/IRenderCallback.h>
#include <qrxgl/IRenderContext.h>
#include <qrxgl/IRenderer.h>

namespace {

TEST(RenderContext, DepthConstants) {
    static_assert(
        std::is_same<decltype(qrxgl::IRenderContext::colorDepth), const unsigned int>::value,
        "depths are unsigned int constants");
    EXPECT_EQ(qrxgl::IRenderContext::colorDepth, 24u);
    EXPECT_EQ(qrxgl::IRenderContext::zDepth, 16u);
    EXPECT_EQ(qrxgl::IRenderContext::stencilDepth, 2u);
}

// Implementations with state of their own; two tags of one interface are two types.
template <int Tag>
struct Renderer : qrxgl::IRenderer {
    void render(qrxgl::IRenderContext&) override {}
    int state = Tag;
};

template <int Tag>
struct Callback : qrxgl::IRenderCallback {
    void initialize(qrxgl::IRenderContext&) override {}
    void resize(qrxgl::IRenderContext&, int, int) override {}
    void draw(qrxgl::IRenderContext&) override {}
    int state = Tag;
};

template <int Tag>
struct Context : qrxgl::IRenderContext {
    bool makeCurrent() override { return true; }
    void doneCurrent() override {}
    void swapBuffers() override {}
    int width() const override { return 0; }
    int height() const override { return 0; }
    void setCallback(qrxgl::IRenderCallback*) override {}
    int state = Tag;
};

// Bundles an interface, its implementation template and a test name into one type, because a typed
// test receives just one type parameter.
template <typename Interface, template <int> class Impl, const char* Name>
struct Kind {
    static constexpr const char* name = Name;
    using Base = Interface;
    template <int Tag>
    using Type = Impl<Tag>;
};

template <typename K>
class RenderInterface : public ::testing::Test {};

// Named arrays, since a string literal cannot be a template argument.
constexpr char kRenderer[] = "IRenderer";
constexpr char kCallback[] = "IRenderCallback";
constexpr char kContext[] = "IRenderContext";
using Kinds = ::testing::Types<Kind<qrxgl::IRenderer, Renderer, kRenderer>,
                               Kind<qrxgl::IRenderCallback, Callback, kCallback>,
                               Kind<qrxgl::IRenderContext, Context, kContext>>;

// GoogleTest calls GetName for each type and puts the result in the test's name in place of an
// index.
struct KindName {
    template <typename K>
    static std::string GetName(int) {
        return K::name;
    }
};
TYPED_TEST_SUITE(RenderInterface, Kinds, KindName);

TYPED_TEST(RenderInterface, AssignmentCopiesNoStateAndKeepsTheTargetsType) {
    using Base = typename TypeParam::Base;
    typename TypeParam::template Type<1> target;
    typename TypeParam::template Type<2> source;
    Base& base = target;
    // Type<1> and Type<2> are related only through the interface, so this picks the interface's
    // assignment, which cannot reach `state`: target keeps 1.
    Base& assigned = (base = static_cast<Base const&>(source));
    EXPECT_EQ(&assigned, &base);
    EXPECT_EQ(typeid(base), typeid(target));
    EXPECT_EQ(target.state, 1);
    EXPECT_EQ(source.state, 2);
}

TYPED_TEST(RenderInterface, CopyIsDestroyedThroughTheInterface) {
    using Base = typename TypeParam::Base;
    typename TypeParam::template Type<1> original;
    original.state = 5;
    Base* copy = new typename TypeParam::template Type<1>(original);
    // typeid looks at the object, not the pointer's type, because the interface is polymorphic.
    EXPECT_EQ(typeid(*copy), typeid(original));
    // A destructor that is not virtual would fail here under AddressSanitizer.
    delete copy;
}

}  // namespace
