#include <gtest/gtest.h>

#include <afxwin.h>

#include <memory>
#include <string>
#include <vector>

#include <sim/features.h>
#include <sim/highlight.h>
#include <sim/host.h>
#include <sim/report.h>
#include <sim/sim.h>
#include <sim/windows.h>

#include "FeatureDataModel.h"
#include "FeatureReportDlg.h"

namespace {

using sim::Feature;
using sim::reals;

const wchar_t kGuid[] = L"{5593F712-5883-4D06-9288-F94F64B2C7D8}";

// A hole whose definition text is Depth=<depth>, with one position line X=<x>,... when x is set.
Feature hole(std::wstring key, double depth, double x = 0) {
    Feature f = sim::hole(std::move(key)).attr(L"Depth", {reals({depth})});
    if (x != 0)
        f.attr(L"Position", {reals({x, 0, 0})});
    return f;
}

// A report window made as the pane makes it: a child of a plain window, created from template
// 145 with its data model, and shown.
class ReportWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        AfxSetResourceHandle(sim::moduleHandle(L"featurebrowser.dll"));
        ASSERT_TRUE(parent.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE,
                                    RECT{100, 50, 1100, 650}, nullptr, 0));
        sim::setDisplayPrecision(*document, 2);
        sim::attachApplication(*document, app);
        document->setCanvas(HPS::Canvas(1));
    }

    FeatureReportDlg& open(sim::FeatureSchema const& model) {
        model.storeIn(*document);
        return open();
    }

    FeatureReportDlg& open() {
        auto dataModel = std::make_shared<FeatureDataModel>(document);
        dataModel->populate();
        dlg = std::make_unique<FeatureReportDlg>(qrx::GUID(kGuid), document);
        dlg->setDataModel(dataModel);
        EXPECT_TRUE(dlg->Create(145, &parent));
        dlg->ShowWindow(SW_SHOW);
        return *dlg;
    }

    HWND window() const { return dlg->GetSafeHwnd(); }
    HWND report() const { return sim::childWindow(window(), 154); }
    std::vector<int> selection() const { return sim::reportSelection(report()); }
    sim::ReportSettings settings() const {
        sim::ReportSettings s;
        EXPECT_TRUE(sim::reportSettings(report(), &s));
        return s;
    }

    sim::Application app;
    std::shared_ptr<sim::Document> document = sim::makeDocument();
    CWnd parent;
    std::unique_ptr<FeatureReportDlg> dlg;
};

TEST_F(ReportWindow, OpensFilledWithNoRowSelected) {
    sim::FeatureSchema model;
    model.component(L"Body", {hole(L"H1", 10, 1), hole(L"H2", 20)});
    open(model);
    ASSERT_TRUE(sim::isWindow(report()));
    EXPECT_EQ(sim::parentWindow(window()), parent.GetSafeHwnd());
    EXPECT_EQ(sim::reportRows(report()), (std::vector<int>{0, 1}));
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(sim::windowStyle(report()), 0x50810115u);
}

}  // namespace
