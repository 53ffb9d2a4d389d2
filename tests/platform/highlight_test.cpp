#include <gtest/gtest.h>

#include <functional>

#include <qrx/GUID.h>
#include <qrxviz/FeatureHighlightUtils.h>
#include <sim/highlight.h>

namespace {

using Result = HPS::EventHandler::HandleResult;
using Action = HPS::ComponentHighlightEvent::Action;

// Records the events it is given and answers a fixed result.
class Recording : public HPS::EventHandler {
  public:
    explicit Recording(Result answer = Result::Handled) : answer_(answer) {}
    Result Handle(HPS::Event const* event) override {
        received.push_back(event);
        if (onEvent)
            onEvent();
        return answer_;
    }

    std::vector<HPS::Event const*> received;
    std::function<void()> onEvent;

  private:
    Result answer_;
};

intptr_t highlightType() {
    return HPS::ComponentHighlightEvent().GetClassID();
}

TEST(KitEvents, ClassIdentifiersTellEventClassesApart) {
    EXPECT_EQ(
        highlightType(),
        HPS::ComponentHighlightEvent(Action::AddHighlight, HPS::ComponentPath()).GetClassID());
    EXPECT_NE(highlightType(), HPS::Event().GetClassID());
    HPS::ComponentHighlightEvent fresh;
    EXPECT_EQ(fresh.action, Action::None);
    EXPECT_EQ(fresh.path.Size(), 0u);
}

TEST(KitEvents, DeliveredSynchronouslyToTheSubscribersOfTheTypeOnly) {
    Recording first(Result::Handled), second(Result::NotHandled), other;
    auto dispatcher = HPS::Database::GetEventDispatcher();
    dispatcher.Subscribe(first, highlightType());
    dispatcher.Subscribe(second, highlightType());
    dispatcher.Subscribe(first, highlightType());  // once is enough
    dispatcher.Subscribe(other, 42);

    HPS::ComponentHighlightEvent event(Action::AddHighlight, HPS::ComponentPath());
    EXPECT_EQ(sim::injectEvent(event), (std::vector<Result>{Result::Handled, Result::NotHandled}));
    EXPECT_EQ(first.received, std::vector<HPS::Event const*>{&event});
    EXPECT_EQ(second.received, std::vector<HPS::Event const*>{&event});
    EXPECT_TRUE(other.received.empty());

    sim::OtherEvent typed(42);
    EXPECT_EQ(sim::injectEvent(typed), std::vector<Result>{Result::Handled});
    EXPECT_EQ(other.received, std::vector<HPS::Event const*>{&typed});
    EXPECT_TRUE(sim::injectEvent(sim::OtherEvent(7)).empty());

    dispatcher.UnSubscribe(first, highlightType());
    dispatcher.UnSubscribe(second, highlightType());
    dispatcher.UnSubscribe(other, 42);
}

TEST(KitEvents, UnsubscribedHandlersGetNothing) {
    Recording stays, leaves, removedMeanwhile;
    auto dispatcher = HPS::Database::GetEventDispatcher();
    for (Recording* r : {&stays, &leaves, &removedMeanwhile})
        dispatcher.Subscribe(*r, highlightType());
    dispatcher.UnSubscribe(leaves, highlightType());
    dispatcher.UnSubscribe(leaves, 42);  // never subscribed to it: nothing changes
    // A handler may unsubscribe another while it handles the event.
    stays.onEvent = [&] { dispatcher.UnSubscribe(removedMeanwhile, highlightType()); };

    EXPECT_TRUE(sim::isSubscribed(stays, highlightType()));
    EXPECT_FALSE(sim::isSubscribed(leaves, highlightType()));
    EXPECT_EQ(sim::injectEvent(HPS::ComponentHighlightEvent()).size(), 1u);
    EXPECT_EQ(stays.received.size(), 1u);
    EXPECT_TRUE(leaves.received.empty());
    EXPECT_TRUE(removedMeanwhile.received.empty());
    EXPECT_EQ(sim::subscriberCount(highlightType()), 1u);

    sim::reset();
    EXPECT_EQ(sim::subscriberCount(highlightType()), 0u);
}

TEST(KitEvents, ComponentPathsAndTheirKeyPaths) {
    HPS::ComponentPath drawn({sim::component(L"Face.1", 0x5004), HPS::Component(L"Plate")});
    EXPECT_EQ(drawn.Size(), 2u);
    EXPECT_EQ(drawn.GetKeyPaths().size(), 1u);
    EXPECT_EQ(drawn.GetComponents()[0].GetComponentType(), HPS::Component::ExchangeTopoFace);
    EXPECT_EQ(drawn.GetComponents()[1].GetComponentType(), HPS::Component::None);

    HPS::ComponentPath hidden({sim::component(L"Edge.1", 0x5007, false), HPS::Component(L"Plate")});
    EXPECT_EQ(hidden.Size(), 2u);
    EXPECT_TRUE(hidden.GetKeyPaths().empty());
    EXPECT_EQ(hidden.GetComponents()[0].GetComponentType(), HPS::Component::ExchangeTopoEdge);
    EXPECT_TRUE(HPS::ComponentPath().GetKeyPaths().empty());
    EXPECT_TRUE(HPS::ComponentPath({HPS::Component()}).GetKeyPaths().empty());
}

TEST(KitEvents, ADocumentsCanvasIsEmptyUntilItHasAView) {
    sim::Document document;
    EXPECT_TRUE(document.GetCanvas().Empty());
    document.setCanvas(HPS::Canvas(3));
    EXPECT_FALSE(document.GetCanvas().Empty());
}

TEST(FeatureHighlightUtils, CallsAreRecordedInOrderWithTheirIds) {
    auto document = std::make_shared<sim::Document>();
    qrx::GUID const plugin(L"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
    std::vector<int> last{3, 3, 8};
    std::vector<int> next{5};

    using qrxviz::FeatureHighlightUtils;
    EXPECT_TRUE(FeatureHighlightUtils::removeComponentSelection(document, plugin));
    EXPECT_TRUE(FeatureHighlightUtils::unhighlightFeatureSelection(document, last, true));
    sim::setHighlightAnswer(sim::HighlightCallKind::Highlight, false);
    EXPECT_FALSE(FeatureHighlightUtils::highlightFeatureSelection(document, next, false));
    EXPECT_TRUE(FeatureHighlightUtils::unhighlightFeatureSelection(nullptr, next, true));
    next.push_back(6);  // the record keeps the list as it was handed over

    auto calls = sim::highlightCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, sim::HighlightCallKind::RemoveComponentSelection);
    EXPECT_EQ(calls[0].pluginId, plugin.toString());
    EXPECT_EQ(calls[0].document, document.get());
    EXPECT_EQ(calls[1].kind, sim::HighlightCallKind::Unhighlight);
    EXPECT_EQ(calls[1].ids, (std::vector<int>{3, 3, 8}));
    EXPECT_TRUE(calls[1].flag);
    EXPECT_EQ(calls[2].kind, sim::HighlightCallKind::Highlight);
    EXPECT_EQ(calls[2].ids, std::vector<int>{5});
    EXPECT_FALSE(calls[2].flag);
    EXPECT_EQ(calls[3].document, nullptr);
    EXPECT_EQ(last, (std::vector<int>{3, 3, 8}));

    sim::reset();
    EXPECT_TRUE(sim::highlightCalls().empty());
    EXPECT_TRUE(FeatureHighlightUtils::highlightFeatureSelection(document, next, true));
}

}  // namespace
