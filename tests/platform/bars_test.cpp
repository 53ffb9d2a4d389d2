#include <gtest/gtest.h>

#include <afxcontrolbars.h>
#include <commctrl.h>
#include <qrxui/CQOutlookTabCtrl.h>
#include <qrxui/QuorvexCategory.h>
#include <XTToolkitPro.h>

#include <memory>
#include <string>
#include <vector>

#include <sim/bars.h>
#include <sim/report.h>
#include <sim/sim.h>

#include "bars_internal.h"
#include "gdi.h"

namespace {

using qrxplat::TabsPeek;

std::vector<UINT> elementIds(CMFCRibbonPanel const& panel) {
    std::vector<UINT> ids;
    for (CMFCRibbonBaseElement const* e : panel.*qrxplat::PanelPeek::elements)
        ids.push_back(e->*qrxplat::ElementPeek::id);
    return ids;
}

HBITMAP bitmap(int width, int height) {
    return qrxplat::createBitmap({width, height, L"test.dll", 7});
}

TEST(ImageLists, TakeAsManyImagesAsTheBitmapsWidthHoldsAndKeepTheirMask) {
    EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR32, 1, 1), nullptr);
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ImageList_AddMasked(list, bitmap(48, 16), RGB(255, 0, 255)), 0);  // a strip of 3
    EXPECT_EQ(ImageList_AddMasked(list, bitmap(16, 16), RGB(0, 0, 0)), 3);
    EXPECT_EQ(ImageList_AddMasked(list, bitmap(15, 16), RGB(0, 0, 0)), -1);  // narrower than one
    EXPECT_EQ(ImageList_AddMasked(list, nullptr, 0), -1);
    qrxplat::ImageListInfo info;
    ASSERT_TRUE(qrxplat::imageListInfo(list, &info));
    ASSERT_EQ(info.images.size(), 4u);
    EXPECT_EQ(info.images[0].mask, RGB(255, 0, 255));
    EXPECT_EQ(info.images[3].mask, RGB(0, 0, 0));
    EXPECT_EQ(ImageList_Destroy(list), TRUE);
    EXPECT_EQ(ImageList_Destroy(list), FALSE);
    EXPECT_EQ(ImageList_AddMasked(list, bitmap(16, 16), 0), -1);
}

TEST(ImageLists, TheOutlookTabControlKeepsCopiesOfWhatItIsGiven) {
    CQOutlookTabCtrl tabs;
    HIMAGELIST list = ImageList_Create(24, 24, ILC_COLOR32 | ILC_MASK, 1, 1);
    ImageList_AddMasked(list, bitmap(24, 24), RGB(255, 0, 255));
    EXPECT_EQ(tabs.AddImageList(list, 24, 0xFF00FF), 0);
    EXPECT_EQ(tabs.AddToolbarImageList(list, 24, 0xFF00FF), 0);
    EXPECT_EQ(tabs.AddImageList(nullptr, 24, 0xFF00FF), -1);
    ImageList_Destroy(list);
    EXPECT_EQ(tabs.GetImageListCount(), 1);
    EXPECT_EQ(sim::liveImageLists(), 2);  // the copies, until the control goes
}

TEST(Ribbon, ElementsPanelsAndCategoriesAreTakenOnlyWhereTheyFit) {
    CMFCRibbonPanel panel(L"Tools");
    auto button = std::make_unique<CMFCRibbonButton>(1, L"One");
    EXPECT_EQ(panel.Insert(button.get(), 1), FALSE);  // past the end: still the caller's
    EXPECT_EQ(panel.Insert(button.get(), -1), FALSE);
    EXPECT_EQ(panel.Insert(button.release(), 0), TRUE);
    panel.Add(new CMFCRibbonButton(2, L"Two"));
    EXPECT_EQ(panel.Insert(new CMFCRibbonButton(3, L"Three"), 0), TRUE);
    ASSERT_EQ(panel.GetCount(), 3);
    EXPECT_EQ(elementIds(panel), (std::vector<UINT>{3, 1, 2}));

    QuorvexCategory category;
    EXPECT_EQ(category.InsertPanel(-1, L"A", nullptr, nullptr), nullptr);
    EXPECT_EQ(category.InsertPanel(1, L"A", nullptr, nullptr), nullptr);
    ASSERT_NE(category.InsertPanel(0, L"B", nullptr, nullptr), nullptr);
    ASSERT_NE(category.InsertPanel(0, L"A", nullptr, nullptr), nullptr);
    EXPECT_EQ(std::wstring(category.GetPanel(0)->GetName()), L"A");
    EXPECT_EQ(category.GetPanel(2), nullptr);

    CMFCRibbonBar bar;
    EXPECT_EQ(bar.AddCategory(L"Wrong", 0, 0, -1, RUNTIME_CLASS(CMFCRibbonPanel)), nullptr);
    CMFCRibbonCategory* home = bar.AddCategory(L"Home", 0, 0);
    CMFCRibbonCategory* tools = bar.AddCategory(L"Tools", 0, 0, 0, RUNTIME_CLASS(QuorvexCategory));
    ASSERT_TRUE(tools && tools->IsKindOf(RUNTIME_CLASS(QuorvexCategory)));
    EXPECT_EQ(bar.GetCategoryIndex(tools), 0);
    EXPECT_EQ(bar.GetCategoryIndex(home), 1);
    EXPECT_EQ(bar.GetCategoryIndex(&category), -1);
    EXPECT_EQ(bar.ShowCategory(2), FALSE);
    bar.ShowCategory(0, FALSE);
    EXPECT_EQ(bar.SetActiveCategory(tools), FALSE);  // hidden
    EXPECT_EQ(bar.SetActiveCategory(&category), FALSE);
    EXPECT_EQ(bar.SetActiveCategory(home, TRUE), TRUE);
    EXPECT_EQ(bar.GetActiveCategory(), home);
}

TEST(OutlookBar, ShowTabKeepsTheTabAndItsWindowAndAnswersOutOfRange) {
    CMFCOutlookBarTabCtrl tabs;
    CWnd pane;
    tabs.AddControl(&pane, L"Features", 2, TRUE, 3);
    tabs.AddControl(nullptr, L"Nothing");
    ASSERT_EQ(tabs.GetTabsNum(), 1);
    EXPECT_EQ(tabs.ShowTab(1, FALSE), FALSE);
    EXPECT_EQ(tabs.ShowTab(0, FALSE), TRUE);
    auto const& kept = tabs.*TabsPeek::tabs;
    EXPECT_FALSE(kept[0].visible);
    EXPECT_EQ(kept[0].wnd, &pane);
    CString label;
    EXPECT_EQ(tabs.GetTabLabel(0, label), TRUE);
    EXPECT_EQ(std::wstring(label), L"Features");
    EXPECT_EQ(tabs.GetTabLabel(1, label), FALSE);
}

CXTPReportRecord* record(std::vector<std::wstring> const& texts, std::vector<double> numbers) {
    auto* r = new CXTPReportRecord;
    for (std::wstring const& t : texts)
        r->AddItem(new CXTPReportRecordItemText(t.c_str()));
    for (double n : numbers)
        r->AddItem(new CXTPReportRecordItemNumber(n));
    return r;
}

TEST(ReportControl, SortsNumbersByValueWithRecordsLackingTheItemAtTheLowEnd) {
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100}, nullptr, 0));
    CXTPReportControl report;
    ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, &parent, 1));
    report.AddColumn(new CXTPReportColumn(0, L"Name", 50));
    report.AddColumn(new CXTPReportColumn(1, L"Size", 50));
    report.AddRecord(record({L"b"}, {10}));
    report.AddRecord(record({L"a"}, {9}));
    report.AddRecord(record({L"c"}, {}));
    report.AddRecord(record({L"d"}, {1e20}));
    report.AddRecord(record({L"e"}, {-2.5}));
    HWND h = report.GetSafeHwnd();
    sim::sortReport(h, 1, true);
    EXPECT_EQ(sim::reportRows(h), (std::vector<int>{2, 4, 1, 0, 3}));
    sim::sortReport(h, 1, false);
    EXPECT_EQ(sim::reportRows(h), (std::vector<int>{3, 0, 1, 4, 2}));
    EXPECT_EQ(sim::reportRowCells(h, 0), (std::vector<std::wstring>{L"d", L"1e+20"}));
    EXPECT_EQ(sim::reportRowCells(h, 1), (std::vector<std::wstring>{L"b", L"10"}));
    EXPECT_EQ(sim::reportRowCells(h, 3), (std::vector<std::wstring>{L"e", L"-2.5"}));
    EXPECT_EQ(sim::reportRowCells(h, 4), (std::vector<std::wstring>{L"c", L""}));
}

TEST(ReportControl, RowsAndSelectionAreTheControlsOwn) {
    CXTPReportControl report;
    CXTPReportControl other;
    CXTPReportRecord* mine = report.AddRecord(record({L"x"}, {}));
    CXTPReportRecord* theirs = other.AddRecord(record({L"y"}, {}));
    report.Populate();
    other.Populate();
    CXTPReportRow* row = report.GetRows()->Find(mine);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetRecord(), mine);
    EXPECT_EQ(report.GetRows()->Find(theirs), nullptr);
    CXTPReportSelectedRows* selected = report.GetSelectedRows();
    selected->Select(row);
    selected->Select(row);  // selected already: stays once
    EXPECT_EQ(selected->GetCount(), 1);
    EXPECT_TRUE(selected->Contains(row));
    report.Populate();  // new rows, no selection
    EXPECT_EQ(selected->GetCount(), 0);
    EXPECT_EQ(report.GetRows()->Find(mine)->GetRecord(), mine);
}

}  // namespace
