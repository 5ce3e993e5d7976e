// What the main window's commands do, driven as the user drives them: through the controls.

#include "AnswerDialog.h"
#include "ExpectThrow.h"
#include "Info.h"
#include "Main.h"
#include "ShellApi.h"
#include "StartUp.h"

#include "qt/WidgetHandle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Each test builds a main window, sets its controls, presses its buttons and then reads the grid
// or the panels to see what the command did. The fixture owns the window and, when it goes, runs
// the close handler that frees the cell definitions assigned to the grid. A command that opens a
// modal window returns only once that window closes, so its answer is queued before the click.
// Hooks and pointers placed in globals refer to a test's locals and are taken back before the test
// ends. The two start-up tests work without a main window.
class MainCommands : public ::testing::Test {
protected:
    MainCommands()
    {
        // Constructing the object does not run this step, so it is called by hand. The form exists
        // by now, because its member initializer runs before this body.
        form->AfterConstruction();
        grid = form->VxStringGrid1;
    }

    ~MainCommands() override
    {
        // The window owns what it assigned; closing it frees that, as the program's end does.
        TCloseAction action = caHide;
        // The handler is called directly, so it also runs for a window that was never shown, and
        // it must cope with a grid whose definitions an earlier close has already released. The
        // action is there only to fill the parameter; what comes back in it is not looked at.
        form->FormClose(form.get(), action);
    }

    // The definitions the grid's cells hold, each once.
    std::set<TVXGridCellDefinition*> LiveDefinitions() const
    {
        // A set of pointers counts objects, not cells: two cells sharing one definition would make
        // it smaller than the number of formatted cells. Header cells are searched too, since both
        // loops start at 0.
        std::set<TVXGridCellDefinition*> found;
        for (int row = 0; row < grid->RowCount(); ++row) {
            for (int col = 0; col < grid->ColCount(); ++col) {
                if (TVXGridCellDefinition* look = grid->GetCellDefinition(col, row))
                    found.insert(look);
            }
        }
        return found;
    }

    void Select(int left, int top, int right, int bottom)
    {
        // Columns come before rows, and both corners belong to the selection: 1, 1, 3, 3 covers
        // three columns by three rows, nine cells.
        grid->SetSelection(TGridRect{left, top, right, bottom});
    }

    std::unique_ptr<TfrmMain> form = std::make_unique<TfrmMain>(nullptr);
    // Borrowed from the form, which owns the grid; it is valid only as long as the form lives.
    VEvEvozevUduv* grid = nullptr;
};

// One press of a button and the counts around it. For example {"BitBtn2", true, 5, 1, 6, 2,
// nullptr} starts with five columns, one of them fixed, and with the headers box checked expects
// six columns, two of them fixed.
struct TCountCase {
    const char* Button;
    bool Headers;
    int Count, Fixed;            // before
    int NewCount, NewFixed;      // after
    const char* Error;           // the grid's error, or null
};

// Joins the window fixture with the table's rows, so every row starts from a fresh window with the
// layout's five columns and five rows.
class CountButtons : public MainCommands, public ::testing::WithParamInterface<TCountCase> {};

}

TEST_P(CountButtons, ChangeTheCountsAsTheGridAllows)
{
    const TCountCase& step = GetParam();
    auto* button = dynamic_cast<TBitBtn*>(form->FindComponent(step.Button));
    ASSERT_NE(button, nullptr);
    // The direction is read from the caption: "+ Col" and "- Col" act on columns, while "+ Row"
    // and "- Row" lack "Col" and go to the row branch.
    const bool columns = button->Caption().str().find("Col") != std::string::npos;
    form->ckFixed->SetChecked(step.Headers);
    if (columns) {
        grid->SetColCount(step.Count);
        grid->SetFixedCols(step.Fixed);
    } else {
        grid->SetRowCount(step.Count);
        grid->SetFixedRows(step.Fixed);
    }

    // Click called from code lets the grid's exception reach the caller, so the message can be
    // checked here. A refused step must leave both counts as they were: 5 and 4 before, 5 and 4
    // after.
    if (step.Error)
        EXPECT_THROW_MESSAGE(button->Click(), EInvalidGridOperation, step.Error);
    else
        button->Click();

    EXPECT_EQ(columns ? grid->ColCount() : grid->RowCount(), step.NewCount);
    EXPECT_EQ(columns ? grid->FixedCols() : grid->FixedRows(), step.NewFixed);
    // The other direction is left alone.
    EXPECT_EQ(columns ? grid->RowCount() : grid->ColCount(), 5);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(MainCommands, CountButtons, ::testing::Values(
    TCountCase{"BitBtn2", false, 5, 1, 6, 1, nullptr},
    TCountCase{"BitBtn2", true, 5, 1, 6, 2, nullptr},
    TCountCase{"BitBtn2", true, 5, 4, 5, 4, "Fixed column count must be less than column count"},
    TCountCase{"BitBtn4", false, 5, 1, 6, 1, nullptr},
    TCountCase{"BitBtn4", true, 5, 4, 5, 4, "Fixed row count must be less than row count"},
    TCountCase{"BitBtn1", false, 1, 0, 1, 0, nullptr},
    TCountCase{"BitBtn1", true, 5, 0, 4, 0, nullptr},
    TCountCase{"BitBtn1", false, 2, 1, 1, 0, nullptr},
    TCountCase{"BitBtn1", true, 5, 1, 4, 0, nullptr},
    TCountCase{"BitBtn3", true, 5, 2, 4, 1, nullptr},
    TCountCase{"BitBtn3", false, 1, 0, 1, 0, nullptr}));
// clang-format on

TEST_F(MainCommands, SizeEditsTakeWhatToIntDefMakesOfTheirText)
{
    // Text that is no 32-bit integer gives the fallback 64: a trailing blank spoils a number, a
    // leading one does not, and $ marks hexadecimal, so $20 is 32. The row after "-5" expects 64
    // again, which shows that the fallback is really written and the old width not just kept.
    const std::pair<const char*, int> widths[] = {
        {"", 64}, {"wide", 64}, {"30 ", 64}, {"  30", 30}, {"$20", 32}, {"-5", -5},
        {"99999999999", 64}, {"2147483647", 2147483647}, {"40", 40},
    };
    for (const auto& [text, width] : widths) {
        form->Edit1->SetText(text);
        EXPECT_EQ(grid->DefaultColWidth(), width) << '"' << text << '"';
    }
    // Heights have their own fallback, 24. The 0x prefix is read as hexadecimal as well, so 0x10
    // gives 16.
    form->Edit2->SetText("x");
    EXPECT_EQ(grid->DefaultRowHeight(), 24);
    form->Edit2->SetText("0x10");
    EXPECT_EQ(grid->DefaultRowHeight(), 16);

    // The arrows step from the edit's number and write it back, which sets the size too.
    form->Edit1->SetText("99");
    form->UpDown1->Click(btNext);
    EXPECT_EQ(form->Edit1->Text(), AnsiString("100"));
    EXPECT_EQ(grid->DefaultColWidth(), 100);
    form->UpDown1->Click(btNext);
    EXPECT_EQ(grid->DefaultColWidth(), 100) << "no further than Max";
    form->Edit2->SetText("0");
    form->UpDown2->Click(btPrev);
    EXPECT_EQ(grid->DefaultRowHeight(), 0) << "no lower than Min";
}

TEST_F(MainCommands, HugeSizesNeitherCrashNorHangAShownWindow)
{
    // Shown, so that the grid has to lay out and paint itself with these sizes. The End key then
    // makes it work out a position from them. Reaching the end of the loop is the main result.
    form->ShowForm();
    for (const char* text : {"2147483647", "-5", "0"}) {
        form->Edit1->SetText(text);
        form->Edit2->SetText(text);
        QApplication::processEvents();
        QTest::keyClick(QtWidgetOf(form->VxStringGrid1), Qt::Key_End);
        QApplication::processEvents();
    }
    // The last text of the loop is "0", and zero is taken as it stands, not replaced by the
    // fallback.
    EXPECT_EQ(grid->DefaultColWidth(), 0);
}

TEST_F(MainCommands, SetSelectedCellsGivesEachCellItsOwnDefinitionFromTheControls)
{
    // Each of the six indexes differs from the one the window starts with, and the horizontal and
    // vertical choice of each pair differ too. A list that was not read, or was swapped with its
    // partner, therefore shows up below.
    form->cmbHDef->SetItemIndex(2);
    form->cmbVDef->SetItemIndex(0);
    form->cmbHNr->SetItemIndex(0);
    form->cmbVNr->SetItemIndex(2);
    form->cmbHText->SetItemIndex(1);
    form->cmbVText->SetItemIndex(0);
    form->pnColorDef->SetColor(clYellow);
    form->pnFontSel->Font()->SetName("Courier New");
    form->edtRIdent->SetText("7");
    form->edtLIdent->SetText("wide");  // not a number: no indent
    form->ckDisabled->SetChecked(true);

    Select(2, 3, 2, 3);
    form->BitBtn5->Click();
    ASSERT_EQ(LiveDefinitions().size(), 1u);
    const TVXGridCellDefinition* look = grid->GetCellDefinition(2, 3);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->Align, 2);
    EXPECT_EQ(look->VAlign, 0);
    EXPECT_EQ(look->AlignNumber, 0);
    EXPECT_EQ(look->AlignVNumber, 2);
    EXPECT_EQ(look->AlignText, 1);
    EXPECT_EQ(look->AlignVText, 0);
    EXPECT_EQ(look->DefaultColor, clYellow);
    // This colour and the next come from panels the test leaves alone, so they must be the values
    // the layout gave them.
    EXPECT_EQ(look->SelectedColor, TColor(15978684));
    EXPECT_EQ(look->FocusedColor, TColor(16311513));
    EXPECT_EQ(look->SelectedText->Name(), AnsiString("Courier New"));
    EXPECT_TRUE(look->FocusedText->Style().Contains(fsBold));
    EXPECT_EQ(look->DefaultText->Color(), clWindowText);
    EXPECT_EQ(look->RightAlignSpacing, 7);
    // The edit starts with "2", so 0 shows that unreadable text counts as no indent and does not
    // keep the earlier one.
    EXPECT_EQ(look->LeftAlignSpacing, 0);
    EXPECT_TRUE(look->Disable);

    // Copied, never shared: a later choice reaches only cells formatted after it.
    form->pnFontSel->Font()->SetName("DejaVu Serif");
    EXPECT_EQ(look->SelectedText->Name(), AnsiString("Courier New"));
    EXPECT_NE(look->SelectedText, form->pnFontSel->Font());
}

TEST_F(MainCommands, SetSelectedCellsMakesOneDefinitionPerCellAndReplacesTheOld)
{
    Select(1, 1, 3, 3);
    form->BitBtn5->Click();
    EXPECT_EQ(LiveDefinitions().size(), 9u) << "nine cells, nine definitions";

    // Again on one of them: it gets a new definition and the replaced one goes (the sanitizer
    // build would report it left behind).
    TVXGridCellDefinition* first = grid->GetCellDefinition(2, 2);
    Select(2, 2, 2, 2);
    form->BitBtn5->Click();
    EXPECT_NE(grid->GetCellDefinition(2, 2), first);
    // Eight untouched definitions and the new one; a replaced definition still held by some cell
    // would make ten.
    EXPECT_EQ(LiveDefinitions().size(), 9u);
}

TEST_F(MainCommands, CloseReleasesEveryDefinitionWithinTheGrid)
{
    // Every cell outside the headers of a five by five grid with one fixed column and row: 4 x 4 =
    // 16.
    Select(1, 1, 4, 4);
    form->BitBtn5->Click();
    ASSERT_EQ(LiveDefinitions().size(), 16u);
    form->ckFixed->SetChecked(true);
    form->BitBtn2->Click();  // a header column more: cells that become headers keep their looks
    // Column 1 is a header now, as the step with headers raised the fixed columns from 1 to 2.
    EXPECT_NE(grid->GetCellDefinition(1, 1), nullptr);
    EXPECT_EQ(LiveDefinitions().size(), 16u);

    form->BitBtn7->Click();
    EXPECT_TRUE(LiveDefinitions().empty());
}

TEST_F(MainCommands, ColourPanelsTakeTheDialogsChoiceAndKeepItOnCancel)
{
    // Queued before the click, because the click returns only when the dialog has been answered.
    WhenOpen<QColorDialog>([](QColorDialog* open) {
        EXPECT_EQ(open->currentColor(), QColor(0, 0, 0)) << "black at first, not the panel's white";
        open->setCurrentColor(QColor(10, 20, 30));
        open->accept();
    });
    form->pnColorDef->Click();
    // A TColor holds red in its lowest byte, then green, then blue: 10, 20, 30 are 0A, 14, 1E in
    // hexadecimal and read 1E140A.
    EXPECT_EQ(form->pnColorDef->Color(), TColor(0x1E140A));

    WhenOpen<QColorDialog>([](QColorDialog* open) {
        EXPECT_EQ(open->currentColor(), QColor(10, 20, 30)) << "the last choice, whichever panel";
        // Another colour is picked before the dialog is rejected, so a panel that took it in spite
        // of the cancel would be noticed.
        open->setCurrentColor(QColor(200, 0, 0));
        open->reject();
    });
    form->pnColorFocus->Click();
    EXPECT_EQ(form->pnColorFocus->Color(), TColor(16311513)) << "cancelled: unchanged";
}

TEST_F(MainCommands, FontPanelsTakeACopyOfTheDialogsFontColourIncluded)
{
    WhenOpen<QDialog>([](QDialog* open) {
        auto* families = open->findChild<QListWidget*>("familyList");
        ASSERT_NE(families, nullptr);
        // The machine needs this font family: without a match value(0) yields a null item, nothing
        // is selected, and the name check after the click fails.
        families->setCurrentItem(families->findItems("DejaVu Serif", Qt::MatchExactly).value(0));
        open->findChild<QListWidget*>("styleList")->setCurrentRow(1);
        auto* colours = open->findChild<QComboBox*>("colorCombo");
        colours->setCurrentIndex(colours->findText("Red"));
        open->findChild<QPushButton*>("okButton")->click();
    });
    form->pnFontSel->Click();
    EXPECT_EQ(form->pnFontSel->Font()->Name(), AnsiString("DejaVu Serif"));
    EXPECT_TRUE(form->pnFontSel->Font()->Style().Contains(fsItalic));
    EXPECT_EQ(form->pnFontSel->Font()->Color(), clRed);
    // The panel must hold a font object of its own. If it shared the dialog's, the next choice
    // made there would change this panel too.
    EXPECT_NE(form->pnFontSel->Font(), form->FontDialog1->Font());

    // The dialog opens with the last choice, red included, whichever panel was clicked.
    WhenOpen<QDialog>([](QDialog* open) {
        auto* colours = open->findChild<QComboBox*>("colorCombo");
        EXPECT_EQ(colours->currentText(), QString("Red"));
        colours->setCurrentIndex(colours->findText("Navy"));
        open->findChild<QPushButton*>("cancelButton")->click();
    });
    form->pnFontDef->Click();
    EXPECT_EQ(form->pnFontDef->Font()->Name(), AnsiString("MS Sans Serif"));
    EXPECT_EQ(form->pnFontDef->Font()->Color(), clWindowText) << "cancelled: nothing changes";
}

TEST_F(MainCommands, WebButtonsOpenTheirPagesAndNothingElse)
{
    std::vector<AnsiString> opened;
    // Stands in for the browser and records each address. It holds a reference to the local
    // vector, so it has to be removed before the test returns.
    SetUrlOpener([&](const AnsiString& address) {
        opened.push_back(address);
        return true;
    });
    form->BitBtn6->Click();
    form->BitBtn8->Click();
    SetUrlOpener(nullptr);
    ASSERT_EQ(opened.size(), 2u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the address begins with this prefix.
    EXPECT_EQ(opened[0].str().rfind("https://", 0), 0u);
    EXPECT_EQ(opened[1].str().rfind("https://", 0), 0u);
    EXPECT_NE(opened[0], opened[1]);
}

TEST_F(MainCommands, InfoShowsTheInformationWindowUntilItIsClosed)
{
    auto info = std::make_unique<TfrmInfo>(nullptr);
    info->AfterConstruction();
    // The Info button reaches the window through this global, so it must be set before the first
    // click. It is cleared at the end because the local window is destroyed before the fixture
    // closes the main one.
    frmInfo = info.get();
    form->ShowForm();

    // By its button, then by its title bar; the memo keeps what the user typed.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(info->Visible());
        info->Memo1->SetLines({"typed"});
        QTest::mouseClick(QtWidgetOf(info->BitBtn7), Qt::LeftButton);
    });
    form->BitBtn9->Click();
    EXPECT_FALSE(info->Visible());

    QTimer::singleShot(0, [&] { QtWidgetOf(info.get())->close(); });
    form->BitBtn9->Click();
    EXPECT_FALSE(info->Visible());
    EXPECT_EQ(info->Memo1->Lines(), std::vector<AnsiString>{"typed"});
    EXPECT_TRUE(form->Visible()) << "the main window goes on";
    frmInfo = nullptr;
}

TEST_F(MainCommands, GridErrorsAreShownAndTheWindowGoesOn)
{
    std::vector<AnsiString> shown;
    // Takes the place of the error box and keeps the messages. It refers to a local vector, hence
    // the reset right after the click.
    Application->OnException = [&](TObject*, const Exception* error) { shown.push_back(error->Message()); };
    form->ShowForm();
    form->ckFixed->SetChecked(true);
    grid->SetFixedCols(4);
    // A mouse event goes through the application's event handling, where the exception is caught
    // and passed to OnException, whereas a direct Click would throw it into the test.
    QTest::mouseClick(QtWidgetOf(form->BitBtn2), Qt::LeftButton);
    Application->OnException = nullptr;

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], AnsiString("Fixed column count must be less than column count"));
    EXPECT_EQ(grid->ColCount(), 5);
    // Without the headers box only the column count grows, so 4 fixed columns of 6 are allowed and
    // the same button works again.
    form->ckFixed->SetChecked(false);
    QTest::mouseClick(QtWidgetOf(form->BitBtn2), Qt::LeftButton);
    EXPECT_EQ(grid->ColCount(), 6);
}

TEST(StartUp, ShowsWhateverEscapesInOneBoxAndEndsWithZero)
{
    struct TCase {
        std::function<void()> Steps;
        const char* Shown;
    };
    // The library's own exceptions are shown with a full stop added to their message. Anything
    // else thrown, be it a number or a standard exception, gives a box with empty text.
    const TCase cases[] = {
        {[] { throw ERangeError("Invalid Column/Row specification"); }, "Invalid Column/Row specification."},
        {[] { throw EReadError("Line 3: Class TNoSuch not found"); }, "Line 3: Class TNoSuch not found."},
        {[] { throw 42; }, ""},
        {[] { throw std::runtime_error("not one of the library's"); }, ""},
    };
    for (const TCase& failure : cases) {
        SCOPED_TRACE(failure.Shown);
        // Set from inside the box's handler, so a failure that was swallowed without showing
        // anything does not pass.
        bool answered = false;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->text().toStdString(), std::string(failure.Shown));
            EXPECT_EQ(box->windowTitle().toStdString(), Application->Title().str());
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            answered = true;
            box->accept();
        });
        EXPECT_EQ(RunGuarded(failure.Steps), 0);
        EXPECT_TRUE(answered);
    }
    // Steps that end normally return zero as well, and no answer is queued because no box is
    // expected.
    EXPECT_EQ(RunGuarded([] {}), 0);
}

TEST(StartUp, GivesTheApplicationItsNameAndIcon)
{
    EXPECT_EQ(Application->Title(), AnsiString("demo_tests")) << "the program's own name";
    Application->Initialize();  // the application exists already; the icon comes all the same
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(QApplication::windowIcon().availableSizes().value(0), QSize(48, 48));
}
