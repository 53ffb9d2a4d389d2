/*
 * Drives the feature report window through a simulated host and checks its table, layout, copy and
 * key handling, and the two-way link between selected rows and highlighted features. A fixture
 * builds the host state and parent window, then opens the dialog on a populated data model; tests
 * act by clicks, keys, resizes or injected events and read the result back from the simulated
 * control, clipboard, hint list and highlight call log. The two directions of the link share the
 * schema's browserHighlight flag, which tells a highlight made by the table from one made in the
 * view. Host state that the window reads while it is created has to be in place before open() is
 * called.
 */
#include <gtest/gtest.h>

#include <afxwin.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <qrx/SCApplication.h>
#include <sim/features.h>
#include <sim/highlight.h>
#include <sim/host.h>
#include <sim/report.h>
#include <sim/sim.h>
#include <mfc_internal.h>
#include <sim/windows.h>

#include "FeatureDataModel.h"
#include "FeatureReportDlg.h"
#include "depth_holes.h"

namespace {

// Identifies the window's owner: the dialog is constructed with it, and the call that removes the
// component selection passes it on as its plugin id.
const wchar_t kGuid[] = L"{5593F712-5883-4D06-9288-F94F64B2C7D8}";

// A report window made as the pane makes it: a child of a plain window, created from template
// 145 with its data model, and shown, while the resource handle is the host's.
class ReportWindow : public ::testing::Test {
  protected:
    // Order matters for the tests: the parent window has to exist before open() creates the dialog
    // as its child. The precision of 2 is what gives texts such as "Depth=10.00", and a valid
    // canvas is needed for view events to be handled.
    void SetUp() override {
        AfxSetResourceHandle(reinterpret_cast<HINSTANCE>(0x4711));
        ASSERT_TRUE(parent.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE,
                                    RECT{100, 50, 1100, 650}, nullptr, 0));
        sim::setDisplayPrecision(*document, 2);
        sim::attachApplication(*document, app);
        document->setCanvas(HPS::Canvas(1));
    }

    // Stores the schema first, because the other open() populates the data model from the document
    // straight away and would find no features otherwise.
    FeatureReportDlg& open(sim::FeatureSchema const& model) {
        model.storeIn(*document);
        return open();
    }

    // The data model is populated and handed over before Create, so the table is already filled
    // when the window appears. Create is checked with EXPECT_TRUE because the ASSERT macros return
    // void and cannot be used in a function that returns a reference.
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
    // 154 is the report control. The other controls the tests look up are 153, the hidden frame
    // that marks the table's place, 155 Copy, 156 the note and 162 Close.
    HWND report() const { return sim::childWindow(window(), 154); }
    std::vector<int> selection() const { return sim::reportSelection(report()); }
    // Falls back to a default object when the control has no settings, so a missing window shows
    // up as a failed expectation instead of a null dereference.
    sim::ReportSettings const& settings() const {
        static sim::ReportSettings const none;
        sim::ReportSettings const* s = sim::reportSettings(report());
        EXPECT_NE(s, nullptr);
        return s ? *s : none;
    }

    // Members are destroyed in reverse order, so the dialog goes first, while its parent window,
    // the document and the application still exist. Keep dlg last.
    sim::Application app;
    std::shared_ptr<sim::Document> document = sim::makeDocument();
    CWnd parent;
    std::unique_ptr<FeatureReportDlg> dlg;
};

TEST_F(ReportWindow, OpensFilledWithNoRowSelected) {
    sim::FeatureSchema model;
    // The two holes differ in depth and therefore in definition, which is why they get a row each
    // instead of being merged into one.
    model.component(L"Body", {hole(L"H1", 10, 1), hole(L"H2", 20)});
    open(model);
    ASSERT_TRUE(sim::isWindow(report()));
    EXPECT_EQ(sim::parentWindow(window()), parent.GetSafeHwnd());
    EXPECT_EQ(sim::reportRows(report()), (std::vector<int>{0, 1}));
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(sim::windowStyle(report()), 0x50810115u);
}

// ---- the table

TEST_F(ReportWindow, ColumnsShareThePlaceholderWidthCutToWholePixels) {
    open();
    RECT place = sim::windowRect(sim::childWindow(window(), 153));
    ASSERT_EQ(place.right - place.left, 578);  // 385 dialog units
    std::vector<sim::ReportColumn> columns = sim::reportColumns(report());
    ASSERT_EQ(columns.size(), 7u);
    std::vector<std::wstring> const captions{L"Component", L"Type",       L"Name",    L"Count",
                                             L"Unit",      L"Definition", L"Position"};
    // The columns take 15, 10, 10, 5, 10, 45 and 5 percent of the width, each cut down separately:
    // 15 percent of 578 is 86.7 and gives 86, 5 percent is 28.9 and gives 28. The sum is 573, so 5
    // pixels are left over.
    std::vector<int> const widths{86, 57, 57, 28, 57, 260, 28};
    for (size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(columns[i].itemIndex, static_cast<int>(i));
        EXPECT_EQ(columns[i].caption, captions[i]);
        EXPECT_EQ(columns[i].width, widths[i]);
        EXPECT_TRUE(columns[i].autoSize && columns[i].sortable && columns[i].visible);
        EXPECT_EQ(columns[i].iconId, -1);
    }
}

// At 1000 pixels the percentages divide without remainder, so a wrong share shows here even where
// cutting to whole pixels would hide it.
TEST_F(ReportWindow, ColumnsOfAThousandPixelPlaceholder) {
    FeatureReportDlg other(qrx::GUID(kGuid), document);
    // This dialog has no window of its own, so its report control is created by hand before
    // createColumns adds columns to it.
    ASSERT_TRUE(other.reportControl.Create(WS_CHILD, RECT{0, 0, 1000, 100}, &parent, 900));
    other.createColumns(1000);
    std::vector<int> widths;
    for (auto const& c : sim::reportColumns(other.reportControl.GetSafeHwnd()))
        widths.push_back(c.width);
    EXPECT_EQ(widths, (std::vector<int>{150, 100, 100, 50, 100, 450, 50}));
}

TEST_F(ReportWindow, RecordsShowTheRowsAndTieThemToFeatureIds) {
    sim::FeatureSchema model;
    // A, B and C have the same component and definition and so share one record: names joined with
    // commas, count 1 + 1 + 3 = 5. C has no position, which leaves two position lines for three
    // names. D differs in depth and E in component, so each gets its own record.
    model.component(L"Body", {hole(L"A", 10, 1).id(7).name(L"A"), hole(L"B", 10, 2).id(9),
                              hole(L"C", 10).id(12).count(3), hole(L"D", 20, 4).id(20)});
    model.component(L"Lid", {hole(L"E", 5).id(30)});
    open(model);
    std::vector<sim::ReportRecord> records = sim::reportRecords(report());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].items,
              (std::vector<std::wstring>{L"Body", L"Hole", L"A,B,C", L"5", L"mm", L"Depth=10.00",
                                         L"X=1.00,Y=0.00,Z=0.00\nX=2.00,Y=0.00,Z=0.00"}));
    EXPECT_EQ(records[1].items[6], L"X=4.00,Y=0.00,Z=0.00");  // one line, no line feed
    EXPECT_EQ(records[2].items[0], L"Lid");
    EXPECT_EQ(records[2].items[6], L"");
    for (auto const& r : records)
        EXPECT_FALSE(r.expanded);
    // The two maps run in opposite directions: a record lists all its feature ids, and each of
    // those ids leads back to the record. Clicks use the first, events from the view the second.
    EXPECT_EQ(dlg->idsByRecord.at(0), (std::vector<int>{7, 9, 12}));
    EXPECT_EQ(dlg->idsByRecord.at(2), (std::vector<int>{30}));
    EXPECT_EQ(dlg->recordById.at(7), 0);
    EXPECT_EQ(dlg->recordById.at(12), 0);
    EXPECT_EQ(dlg->recordById.at(20), 1);
}

// Record 1 holds id 7, not 8: the second listing of the name Body brings the rows of the first one
// again. For an id that appears in several records recordById keeps the earliest, here record 0.
TEST_F(ReportWindow, AComponentListedTwiceAddsItsRowsTwiceAndSharedIdsKeepTheFirstRecord) {
    sim::FeatureSchema model;
    model.component(L"Body", {hole(L"A", 10).id(7)});
    model.component(L"Body", {hole(L"B", 30).id(8)});
    open(model);
    EXPECT_EQ(sim::reportRows(report()), (std::vector<int>{0, 1}));
    EXPECT_EQ(dlg->idsByRecord.at(1), (std::vector<int>{7}));
    EXPECT_EQ(dlg->recordById.at(7), 0);
}

TEST_F(ReportWindow, WithoutTheFeatureSchemaTheTableHasColumnsAndNoRecords) {
    // Nothing is stored in the document here, so the columns must not depend on the data model
    // having rows.
    open();
    EXPECT_EQ(sim::reportColumns(report()).size(), 7u);
    EXPECT_TRUE(sim::reportRecords(report()).empty());
    EXPECT_TRUE(dlg->idsByRecord.empty());
    EXPECT_TRUE(dlg->recordById.empty());
}

TEST_F(ReportWindow, TheCountColumnSortsNumerically) {
    sim::FeatureSchema model;
    model.component(L"Body",
                    {hole(L"A", 1).count(2), hole(L"B", 2).count(10), hole(L"C", 3).count(9)});
    open(model);
    // Column 3 is the count. Compared as text the order would be 10, 2, 9, so these three values
    // tell a numeric sort from a textual one.
    sim::sortReport(report(), 3);
    std::vector<std::wstring> counts;
    for (size_t r = 0; r < 3; ++r)
        counts.push_back(sim::reportRowCells(report(), static_cast<int>(r))[3]);
    EXPECT_EQ(counts, (std::vector<std::wstring>{L"2", L"9", L"10"}));
}

// A piece counts only if the whole of it is a decimal number within int range. "12abc" is dropped
// rather than read as 12, a plus sign or a leading space disqualifies a piece, and 2147483648 is
// one above the largest int. A bad piece does not stop the ones after it.
TEST_F(ReportWindow, IdListPiecesThatAreNoDecimalIntAreSkipped) {
    open();
    struct Case {
        const wchar_t* list;
        std::vector<int> ids;
    };
    std::vector<Case> const cases{
        {L"7,9,12", {7, 9, 12}},
        {L"", {}},
        {L"-3,0", {-3, 0}},
        {L"5,x,6", {5, 6}},
        {L"12abc", {}},
        {L"+4, 5", {}},
        {L"2147483647,2147483648,-2147483649", {2147483647}},
    };
    // Each case gets an unused record index, so ids from one list cannot mix with those of
    // another.
    int index = 100;
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.list)));
        dlg->addRecordIds(index, c.list);
        // at() throws for a missing key, so this also requires an entry for a list that yields no
        // ids, such as the empty one.
        EXPECT_EQ(dlg->idsByRecord.at(index), c.ids);
        for (int id : c.ids)
            EXPECT_EQ(dlg->recordById.count(id), 1u);
        ++index;
    }
}

// ---- the window

TEST_F(ReportWindow, InitialisationSetsUpTheControls) {
    // The colours are set before the window opens because they are expected in the paint manager
    // right after its setup. Three distinct values per colour make a match by chance unlikely.
    sim::setSysColor(COLOR_HIGHLIGHT, RGB(1, 2, 3));
    sim::setSysColor(COLOR_HIGHLIGHTTEXT, RGB(4, 5, 6));
    open();
    sim::ReportSettings const& s = settings();
    CXTPReportPaintManager const& paint = *dlg->reportControl.GetPaintManager();
    EXPECT_EQ(s.theme, 4);
    EXPECT_FALSE(s.allowEdit);
    EXPECT_TRUE(s.verticalGrid);
    EXPECT_EQ(s.gridStyle, 5);
    EXPECT_EQ(s.columnStyle, 4);
    EXPECT_EQ(paint.m_clrHighlight, RGB(1, 2, 3));
    EXPECT_EQ(paint.m_clrHighlightText, RGB(4, 5, 6));
    EXPECT_TRUE(s.groupBy);
    EXPECT_TRUE(s.autoColumnSizing);
    EXPECT_FALSE(s.fixedRowHeight);
    EXPECT_TRUE(s.fullColumnScrolling);
    EXPECT_EQ(s.scrollOrientation, 2);
    EXPECT_EQ(s.scrollMode, 3);
    EXPECT_TRUE(s.allowSort);
    // Filling the table must end in a single populate, however many columns and records are added.
    // Redraws are only required to happen at least once.
    EXPECT_EQ(s.populates, 1);
    EXPECT_GE(s.redraws, 1);

    EXPECT_EQ(sim::windowIconId(window(), ICON_BIG), 141u);
    EXPECT_EQ(sim::windowText(sim::childWindow(window(), 156)),
              L"Features are identified by their definition, some features may not be identified.");
    EXPECT_EQ(sim::windowText(sim::childWindow(window(), 155)), L"Copy");
    EXPECT_EQ(sim::windowText(sim::childWindow(window(), 162)), L"Close");
    EXPECT_EQ(sim::buttonTooltip(sim::childWindow(window(), 155)),
              L"Copy the selection to clipboard");
}

TEST_F(ReportWindow, ButtonsStandBelowTheTableFifteenPixelsApart) {
    open();
    // The positions are all measured from the placeholder frame 153. Close lines up with its right
    // edge, and Copy is then placed to the left of Close.
    RECT p = sim::windowRect(sim::childWindow(window(), 153));
    RECT close = sim::windowRect(sim::childWindow(window(), 162));
    RECT copy = sim::windowRect(sim::childWindow(window(), 155));
    EXPECT_EQ(close.right, p.right);
    EXPECT_EQ(close.top, p.bottom + 12);
    EXPECT_EQ(close.left - copy.right, 15);
    EXPECT_EQ(copy.top, p.bottom + 12);
    RECT note = sim::windowRect(sim::childWindow(window(), 156));
    EXPECT_EQ(note.left, p.left);
    EXPECT_EQ(note.top, p.top + 15);
    EXPECT_TRUE(sim::isVisible(sim::childWindow(window(), 155)));
}

// The table keeps its left and top offset, has the left margin repeated on the right, and gives up
// the button height plus 60 pixels below. These offsets are measured before the first resize and
// have to hold for every size that follows.
TEST_F(ReportWindow, AResizeKeepsTheTableMarginsWithoutClamping) {
    open();
    RECT w = sim::windowRect(window());
    RECT p = sim::windowRect(sim::childWindow(window(), 153));
    RECT k = sim::windowRect(sim::childWindow(window(), 155));
    int const dx = p.left - w.left;
    int const dy = p.top - w.top;
    int const button = k.bottom - k.top;
    struct Case {
        int cx, cy;
    };
    // Below the margins the window asks for a negative extent, which Windows makes empty.
    auto extent = [](int asked) { return std::max(asked, 0); };
    // The last size is narrower than the two side margins, so the width comes out empty, which the
    // check after the loop relies on. Keep that case last.
    for (Case c : {Case{900, 500}, Case{700, 420}, Case{40, 30}, Case{20, 100}}) {
        SCOPED_TRACE(c.cx);
        dlg->reportControl.ShowWindow(SW_HIDE);  // each resize shows the table again
        sim::resizeWindow(window(), c.cx, c.cy);
        EXPECT_TRUE(sim::isVisible(report()));
        RECT t = sim::windowRect(report());
        EXPECT_EQ(t.left - w.left, dx);
        EXPECT_EQ(t.top - w.top, dy);
        EXPECT_EQ(t.right - t.left, extent(c.cx - 2 * dx));
        EXPECT_EQ(t.bottom - t.top, extent(c.cy - button - 60));
        RECT placeholder = sim::windowRect(sim::childWindow(window(), 153));
        EXPECT_EQ(placeholder.right - placeholder.left, extent(c.cx - 2 * dx));
    }
    // No minimum size: the table is as small as the window leaves it.
    EXPECT_EQ(sim::windowRect(report()).right - sim::windowRect(report()).left, 0);
    // A height of 30 minus the button and 60 is below zero whatever the button's height, so this
    // size gives the table no height at all.
    sim::resizeWindow(window(), 40, 30);
    EXPECT_EQ(sim::windowRect(report()).bottom - sim::windowRect(report()).top, 0);
    EXPECT_TRUE(sim::isVisible(report()));
    EXPECT_FALSE(sim::isVisible(sim::childWindow(window(), 153)));  // the frame stays hidden
}

// An edge that moves by the full growth is tied to the window's right or bottom edge, and an edge
// that moves by 0 to the left one. Close and Copy therefore shift without changing size, while the
// note keeps its height and gets 50 pixels wider.
TEST_F(ReportWindow, AnchorsMoveTheButtonsAndTheNoteWithTheWindowsGrowth) {
    struct Case {
        int control;
        int left, top, right, bottom;  // how far each edge moves when the window grows 50 by 30
    };
    const Case cases[] = {
        {162, 50, 30, 50, 30},  // Close
        {155, 50, 30, 50, 30},  // Copy
        {156, 0, 30, 50, 30},   // the note keeps its left edge and grows
    };
    open();
    RECT before[3];
    for (size_t i = 0; i < 3; ++i)
        before[i] = sim::windowRect(sim::childWindow(window(), cases[i].control));
    RECT size = sim::windowRect(window());
    sim::resizeWindow(window(), size.right - size.left + 50, size.bottom - size.top + 30);
    for (size_t i = 0; i < 3; ++i) {
        Case const& c = cases[i];
        SCOPED_TRACE(c.control);
        RECT after = sim::windowRect(sim::childWindow(window(), c.control));
        EXPECT_EQ(after.left - before[i].left, c.left);
        EXPECT_EQ(after.top - before[i].top, c.top);
        EXPECT_EQ(after.right - before[i].right, c.right);
        EXPECT_EQ(after.bottom - before[i].bottom, c.bottom);
    }
}

// The button only reports the wish to close: it sends the hint with the document and leaves its
// own window open and visible.
TEST_F(ReportWindow, CloseSendsOneHintAndLeavesTheWindowAsItWas) {
    open();
    sim::clickButton(sim::childWindow(window(), 162));
    ASSERT_EQ(app.view()->hints().size(), 1u);
    EXPECT_EQ(app.view()->hints()[0].code, 17816);
    EXPECT_EQ(app.view()->hints()[0].document, document);
    EXPECT_TRUE(sim::isVisible(window()));
}

// The hint travels from the document to its application schema, from there to the application and
// on to the view. Each case breaks one link of that chain, and the click must then do nothing.
TEST_F(ReportWindow, CloseSendsNothingWithoutApplicationSchemaApplicationOrView) {
    struct Case {
        const char* what;
        std::function<void()> remove;
    };
    const Case cases[] = {
        {"no application schema", [this] { document->setSchema(19, nullptr); }},
        {"no application",
         [this] {
             // Slot 19 of the document holds the application schema. It stays in place here and
             // only its pointer to the application is cleared, which separates this case from the
             // one before.
             std::dynamic_pointer_cast<qrx::SCApplication>(document->getSchema(19))->application =
                 nullptr;
         }},
        {"no view", [this] { app.setView(nullptr); }},
    };
    open();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        sim::attachApplication(*document, app);  // only this case's part is missing
        c.remove();
        sim::clickButton(sim::childWindow(window(), 162));
        EXPECT_TRUE(app.view()->hints().empty());
        EXPECT_TRUE(sim::isVisible(window()));
    }
}

// ---- copy and keys

class ReportRows : public ReportWindow {
  protected:
    // The base SetUp has to run first, since open() needs the parent window and the attached
    // document. Three different depths give three rows, with ids 1, 2 and 3 in records 0, 1 and 2.
    void SetUp() override {
        ReportWindow::SetUp();
        sim::FeatureSchema model;
        model.component(L"Body",
                        {hole(L"A", 10).id(1), hole(L"B", 20).id(2), hole(L"C", 30).id(3)});
        open(model);
    }
    // Builds the text expected on the clipboard for one row: cells separated by tabs, closed by a
    // carriage return and line feed. The separator depends on text being non-empty, which works
    // because the first cell, the component name, is filled.
    std::wstring line(int row) const {
        std::wstring text;
        for (std::wstring const& cell : sim::reportRowCells(report(), row))
            text += (text.empty() ? L"" : L"\t") + cell;
        return text + L"\r\n";
    }
};

TEST_F(ReportRows, CopyWithNoRowSelectedCopiesEveryRowAndKeepsThemSelected) {
    sim::clickButton(sim::childWindow(window(), 155));
    EXPECT_EQ(sim::clipboardText(), line(0) + line(1) + line(2));
    // Checks the helper itself against a literal, so that the comparison above does not rest on
    // line() alone. The empty position cell still leaves its tab at the end.
    EXPECT_EQ(line(0), L"Body\tHole\tA\t1\tmm\tDepth=10.00\t\r\n");
    // Copying without a selection first selects all rows and then copies the selection, so the
    // rows remain selected afterwards.
    EXPECT_EQ(selection(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ReportRows, CopyWithRowsSelectedCopiesExactlyThoseInRowOrder) {
    sim::clickReportRows(report(), {1});
    sim::clickButton(sim::childWindow(window(), 155));
    EXPECT_EQ(sim::clipboardText(), line(1));
    // Rows are clicked in the order 2, 0. The copied text follows the row order, while the
    // selection itself keeps the order of the clicks.
    sim::clickReportRows(report(), {2, 0});
    sim::pressKey(report(), 'C', true);
    EXPECT_EQ(sim::clipboardText(), line(0) + line(2));
    EXPECT_EQ(selection(), (std::vector<int>{2, 0}));
}

TEST_F(ReportWindow, CopyOnAnEmptyTableHandsTheEmptySelectionToTheControl) {
    open();
    sim::clickButton(sim::childWindow(window(), 155));
    // The control's copy is still called once for an empty table, and it puts no text on the
    // clipboard.
    EXPECT_EQ(settings().copies, 1);
    EXPECT_TRUE(selection().empty());
    EXPECT_FALSE(sim::clipboardHasText());
}

TEST_F(ReportRows, KeysActOnKeyDownOnly) {
    struct Case {
        const char* name;
        UINT key;
        bool control;
        int copies;
        size_t hints;
        size_t selected;
    };
    // 99 and 97 are the character codes of c and a, but as virtual keys they are keypad 3 and
    // keypad 1, so Ctrl with those keypad keys also copies and selects. Ctrl+C ends with 3 rows
    // selected because each case starts with none, and copying then selects all.
    std::vector<Case> const cases{
        {"Ctrl+C", 'C', true, 1, 0, 3},
        {"Ctrl+c keypad 3", 99, true, 1, 0, 3},
        {"Ctrl+A", 'A', true, 0, 0, 3},
        {"Ctrl+a keypad 1", 97, true, 0, 0, 3},
        {"Escape", VK_ESCAPE, false, 0, 1, 0},
        {"Cancel", VK_CANCEL, false, 0, 1, 0},
        {"Ctrl+Escape", VK_ESCAPE, true, 0, 1, 0},
        {"Ctrl+Cancel", VK_CANCEL, true, 0, 1, 0},
        {"C alone", 'C', false, 0, 0, 0},
        {"A alone", 'A', false, 0, 0, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        dlg->reportControl.GetSelectedRows()->Clear();
        // Copies and hints are running totals over all cases, so each case compares the difference
        // and not the total.
        int const copies = settings().copies;
        size_t const hints = app.view()->hints().size();
        sim::setKeyDown(VK_CONTROL, c.control);
        bool const upConsumed = sim::postMessage(report(), WM_KEYUP, c.key);
        EXPECT_FALSE(upConsumed);
        EXPECT_EQ(settings().copies, copies);
        bool const downConsumed = sim::postMessage(report(), WM_KEYDOWN, c.key);
        sim::setKeyDown(VK_CONTROL, false);
        // A key is consumed exactly when it had an effect. C and A without Ctrl do nothing and
        // have to go on to the control.
        EXPECT_EQ(downConsumed, c.copies + c.hints + c.selected > 0);
        EXPECT_EQ(settings().copies - copies, c.copies);
        EXPECT_EQ(app.view()->hints().size() - hints, c.hints);
        EXPECT_EQ(selection().size(), c.selected);
    }
}

TEST_F(ReportRows, WithoutADocumentNoKeyIsHandled) {
    // Drops only the dialog's own pointer. The fixture still holds the document, so the
    // application and its hint list stay available for the checks.
    dlg->document.reset();
    sim::setKeyDown(VK_CONTROL, true);
    for (UINT key : {UINT('C'), UINT('A'), UINT(VK_ESCAPE), UINT(VK_CANCEL)})
        EXPECT_FALSE(sim::postMessage(report(), WM_KEYDOWN, key)) << key;
    EXPECT_EQ(settings().copies, 0);
    EXPECT_TRUE(app.view()->hints().empty());
}

TEST_F(ReportRows, SelectAllNeedsTheFeatureSchema) {
    // Slot 22 holds the feature schema. It is removed after the table was filled, so the rows are
    // there but Ctrl+A refuses to select them.
    document->setSchema(22, nullptr);
    sim::pressKey(report(), 'A', true);
    EXPECT_TRUE(selection().empty());
}

// ---- table to view

class Highlight : public ReportWindow {
  protected:
    void SetUp() override {
        ReportWindow::SetUp();
        sim::FeatureSchema model;
        // A and A2 have the same depth and share row 0 with ids 1 and 2, B is row 1 with id 3, and
        // C is row 2 with id 4. Feature 3 additionally gets the related ids 40 and 41.
        model.component(L"Body", {hole(L"A", 10).id(1), hole(L"A2", 10).id(2), hole(L"B", 20).id(3),
                                  hole(L"C", 30).id(4)});
        model.storeIn(*document);
        // This is the schema object the window works with: tests change its flag and ids after
        // opening, and read back the flag that the window sets.
        features = model.schema();
        features->featuresById.find(3)->second->relatedIds = {40, 41};
        open();
    }
    // The log grows over the whole test. A full click adds three calls in a fixed order: remove
    // the component selection, unhighlight the old ids, highlight the new ones.
    std::vector<sim::HighlightCall> calls() const { return sim::highlightCalls(); }
    std::shared_ptr<qrxsg::SCFeatures> features;
};

TEST_F(Highlight, AClickHighlightsTheSelectedRowsFeaturesWithTheirRelatedOnes) {
    sim::clickReportRows(report(), {1, 0});  // rows: ids 1,2 / 3 / 4
    EXPECT_TRUE(features->browserHighlight);
    std::vector<sim::HighlightCall> c = calls();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].kind, sim::HighlightCallKind::RemoveComponentSelection);
    EXPECT_EQ(c[0].pluginId, kGuid);
    EXPECT_EQ(c[1].kind, sim::HighlightCallKind::Unhighlight);
    EXPECT_TRUE(c[1].ids.empty());
    EXPECT_TRUE(c[1].flag);
    EXPECT_EQ(c[2].kind, sim::HighlightCallKind::Highlight);
    // The ids follow the order in which the rows were selected, row 1 before row 0, and each
    // feature is followed directly by its related ids.
    EXPECT_EQ(c[2].ids, (std::vector<int>{3, 40, 41, 1, 2}));
    EXPECT_TRUE(c[2].flag);
    EXPECT_EQ(dlg->lastHighlight, c[2].ids);
}

TEST_F(Highlight, TheSecondClickUnhighlightsExactlyTheFirstClicksIds) {
    sim::clickReportRows(report(), {1});
    sim::clickReportRows(report(), {2});
    std::vector<sim::HighlightCall> c = calls();
    ASSERT_EQ(c.size(), 6u);
    // Calls 3 to 5 belong to the second click. The ids to unhighlight include the related 40 and
    // 41, because lastHighlight stores the full list that was handed over.
    EXPECT_EQ(c[4].kind, sim::HighlightCallKind::Unhighlight);
    EXPECT_EQ(c[4].ids, (std::vector<int>{3, 40, 41}));
    EXPECT_EQ(c[5].ids, (std::vector<int>{4}));
}

TEST_F(Highlight, SharedIdsAreHandedOverAsOftenAsTheyAreListed) {
    // Record 2 is made to list id 1, which record 0 lists as well. The result 1, 2, 4, 1 shows
    // that the ids are joined without removing duplicates.
    dlg->idsByRecord[2] = {4, 1};
    sim::clickReportRows(report(), {0, 2});
    EXPECT_EQ(calls().back().ids, (std::vector<int>{1, 2, 4, 1}));
}

TEST_F(Highlight, AnIdWithoutAFeatureEntryContributesOnlyItself) {
    features->featuresById = {};
    sim::clickReportRows(report(), {1});
    EXPECT_EQ(calls().back().ids, (std::vector<int>{3}));
}

// When browserHighlight is not yet set, a click sets it and discards lastHighlight, since those
// ids no longer describe what is highlighted. This happens even if no row ends up selected.
TEST_F(Highlight, AClickThatSelectsNothingTakesOverTheHighlightButCallsNothing) {
    dlg->lastHighlight = {9};
    sim::clickReportRows(report(), {});
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(features->browserHighlight);
    EXPECT_TRUE(dlg->lastHighlight.empty());
}

TEST_F(Highlight, WhileTheTableHighlightsTheLastHighlightIsKeptForUnhighlighting) {
    // With the flag already set, the table's earlier highlight is still the current one, so
    // lastHighlight has to survive an empty click for the next real click to undo it.
    features->browserHighlight = true;
    dlg->lastHighlight = {9};
    sim::clickReportRows(report(), {});
    EXPECT_EQ(dlg->lastHighlight, (std::vector<int>{9}));
    sim::clickReportRows(report(), {2});
    // The empty click made no calls, so index 1 is the unhighlight step of the second click.
    EXPECT_EQ(calls()[1].ids, (std::vector<int>{9}));
}

TEST_F(Highlight, AFailedStepEndsTheClickAndKeepsTheLastHighlight) {
    // Without the flag the click would discard lastHighlight at its start, and the test could not
    // tell whether a failed step keeps it.
    features->browserHighlight = true;
    for (auto kind :
         {sim::HighlightCallKind::RemoveComponentSelection, sim::HighlightCallKind::Unhighlight}) {
        dlg->lastHighlight = {9};
        sim::setHighlightAnswer(kind, false);
        sim::clickReportRows(report(), {2});
        // The answer is set back so that the next pass fails at its own step and not at this one.
        sim::setHighlightAnswer(kind, true);
        EXPECT_EQ(calls().back().kind, kind);
        EXPECT_EQ(dlg->lastHighlight, (std::vector<int>{9}));
    }
    // A failed highlight is not looked at: the ids handed over are the last highlight.
    sim::setHighlightAnswer(sim::HighlightCallKind::Highlight, false);
    sim::clickReportRows(report(), {2});
    EXPECT_EQ(calls().back().kind, sim::HighlightCallKind::Highlight);
    EXPECT_EQ(dlg->lastHighlight, (std::vector<int>{4}));
}

TEST_F(Highlight, ForgetHighlightLeavesNothingToUnhighlight) {
    sim::clickReportRows(report(), {0});
    dlg->forgetHighlight();
    size_t const before = calls().size();
    sim::clickReportRows(report(), {2});
    EXPECT_EQ(calls().size(), before + 3);
    EXPECT_TRUE(calls()[before + 1].ids.empty());
}

// ---- view to table

using Action = HPS::ComponentHighlightEvent::Action;
using Result = HPS::EventHandler::HandleResult;

// Builds an event whose path starts with the leaf and continues with the Body component. Only the
// leaf's type and drawn state vary, as these decide how the window reacts.
HPS::ComponentHighlightEvent event(Action action, int type, bool drawn = true) {
    return HPS::ComponentHighlightEvent(
        action, HPS::ComponentPath(
                    {sim::component(L"leaf", type, drawn), sim::component(L"Body", 0x5003)}));
}

// The subscription belongs to the dialog object and not to its window: it outlasts DestroyWindow
// and ends with the object, so no event can reach a dialog that is gone.
TEST_F(Highlight, TheWindowIsSubscribedForItsLifetime) {
    intptr_t const type = FeatureReportDlg::highlightEventType();
    EXPECT_EQ(type, HPS::ComponentHighlightEvent().GetClassID());
    EXPECT_TRUE(sim::isSubscribed(*dlg, type));
    dlg->DestroyWindow();
    EXPECT_TRUE(sim::isSubscribed(*dlg, type));
    dlg.reset();
    EXPECT_EQ(sim::subscriberCount(type), 0u);
}

TEST_F(Highlight, FaceAndEdgeHighlightsSelectTheHighlightedRows) {
    struct Case {
        const char* name;
        Action action;
        int type;
        bool drawn;
        Result result;
        std::vector<int> selected;
    };
    std::vector<Case> const cases{
        {"face", Action::AddHighlight, 0x5004, true, Result::Handled, {0, 2}},
        {"edge", Action::AddHighlight, 0x5007, true, Result::Handled, {0, 2}},
        {"shell", Action::AddHighlight, 0x5003, true, Result::NotHandled, {1}},
        {"vertex", Action::AddHighlight, 0x5008, true, Result::NotHandled, {1}},
        {"face not drawn", Action::AddHighlight, 0x5004, false, Result::NotHandled, {1}},
        {"unhighlight face", Action::RemoveHighlight, 0x5004, true, Result::Handled, {}},
        {"unhighlight shell", Action::RemoveHighlight, 0x5003, true, Result::Handled, {1}},
        {"unhighlight not drawn", Action::RemoveHighlight, 0x5004, false, Result::NotHandled, {1}},
        {"no action", Action::None, 0x5004, true, Result::NotHandled, {1}},
    };
    // Ids 1 and 2 share row 0; id 3 is row 1, selected before each event.
    features->highlightedIds = {1, 2, 3, 4, 99};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        dlg->reportControl.GetSelectedRows()->Clear();
        dlg->reportControl.GetSelectedRows()->Select(dlg->reportControl.GetRows()->GetAt(1));
        int const inView = settings().rowsBroughtIntoView;
        std::vector<Result> results = sim::injectEvent(event(c.action, c.type, c.drawn));
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.result);
        std::vector<int> expected = c.selected;
        // Being handled does not imply a change of selection: removing a shell highlight is
        // handled but leaves row 1 selected. For a face or edge the added rows follow the selected
        // one, giving 1, 0, 2.
        bool const selects = c.result == Result::Handled && c.action == Action::AddHighlight;
        if (selects)
            expected.insert(expected.begin(), 1);  // rows already selected stay selected
        EXPECT_EQ(selection(), expected);
        // Only the rows newly selected are brought into view, each once.
        EXPECT_EQ(settings().rowsBroughtIntoView - inView, selects ? int(c.selected.size()) : 0);
    }
}

TEST_F(Highlight, AHighlightMadeByTheTableChangesNoSelection) {
    features->highlightedIds = {4};
    // The flag marks the event as an echo of the table's own highlight. It is reported as handled,
    // but selecting rows for it would let the table react to itself.
    features->browserHighlight = true;
    std::vector<Result> r = sim::injectEvent(event(Action::AddHighlight, 0x5004));
    EXPECT_EQ(r, (std::vector<Result>{Result::Handled}));
    EXPECT_TRUE(selection().empty());
}

TEST_F(Highlight, OtherEventsAndMissingViewsAreNotHandled) {
    features->highlightedIds = {4};
    EXPECT_EQ(dlg->Handle(nullptr), Result::NotHandled);
    sim::OtherEvent other(FeatureReportDlg::highlightEventType() + 1);
    EXPECT_EQ(dlg->Handle(&other), Result::NotHandled);
    document->setCanvas(HPS::Canvas());
    EXPECT_EQ(sim::injectEvent(event(Action::AddHighlight, 0x5004))[0], Result::NotHandled);
    // The canvas is restored first, so that the missing document is the only reason left for the
    // events below not to be handled.
    document->setCanvas(HPS::Canvas(1));
    dlg->document.reset();
    for (Action action : {Action::AddHighlight, Action::RemoveHighlight})
        EXPECT_EQ(sim::injectEvent(event(action, 0x5004))[0], Result::NotHandled);
    EXPECT_TRUE(selection().empty());
}

// Rows sorted by a column no longer stand in record order: both roads go by the record.
TEST_F(Highlight, BothRoadsFollowTheRecordsOfASortedTable) {
    // Sorting the definitions in descending order puts record 2 in row 0 and record 0 in row 2, so
    // a row number used as a record index would pick the wrong feature.
    sim::sortReport(report(), 5, false);
    ASSERT_EQ(sim::reportRows(report()), (std::vector<int>{2, 1, 0}));
    sim::clickReportRows(report(), {0});
    EXPECT_EQ(calls().back().ids, (std::vector<int>{4}));
    // The click above set the flag and selected row 0. Both are undone, or the event would count
    // as the table's own and the old row would remain in the selection.
    features->browserHighlight = false;
    features->highlightedIds = {1};
    dlg->reportControl.GetSelectedRows()->Clear();
    sim::injectEvent(event(Action::AddHighlight, 0x5004));
    EXPECT_EQ(selection(), (std::vector<int>{2}));
}

TEST_F(Highlight, AnIdWhoseRecordIndexIsNotBelowTheRecordCountIsSkipped) {
    features->highlightedIds = {1, 4};
    // Valid record indices are 0 to 2, so 3 is the first one out of range. Id 4 comes after it in
    // the list and still selects its row, so a bad index skips one id and does not end the loop.
    dlg->recordById[1] = 3;  // three records
    sim::injectEvent(event(Action::AddHighlight, 0x5004));
    EXPECT_EQ(selection(), (std::vector<int>{2}));
}

// The dialog is constructed but its window is not created, and no application is attached. Every
// operation has to return before it touches a control, and a Ctrl-less key message must be passed
// on without a window being made.
TEST(ReportWindowWithoutWindow, OperationsChangeNothing) {
    auto document = sim::makeDocument();
    FeatureReportDlg dlg(qrx::GUID(kGuid), document);
    dlg.copyRows();
    dlg.selectAllRows();
    dlg.layoutControls();
    dlg.closeReport();
    EXPECT_TRUE(dlg.selectHighlightedRows(true) == false);
    MSG key{nullptr, WM_KEYDOWN, 'C', 0, 0, {0, 0}};
    EXPECT_FALSE(dlg.PreTranslateMessage(&key));
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}
}  // namespace
