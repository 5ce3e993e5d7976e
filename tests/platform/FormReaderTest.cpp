// Layouts given to components: classes and properties by name, fields and handlers bound, and a
// writer that leaves out what the classes declare as default.

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExpectThrow.h"
#include "ExtCtrls.h"
#include "FormReader.h"
#include "Forms.h"
#include "Grids.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for an application's form: what it publishes by name, the layouts below bind to, and
// its handlers only count or log, so a test can tell which ones ran.
class TSampleForm : public TForm {
public:
    using TForm::TForm;

    // These start null, so a pointer that is set after reading shows the reader bound it. The type
    // counts as well as the name: an object called Panel that is a TLabel is refused.
    TPanel* Panel = nullptr;
    TEdit* Edit = nullptr;
    TLabel* Title = nullptr;
    int clicks = 0;
    int closes = 0;

    // One log for the three grid handlers, so a test checks the order across different events and
    // not just that each came.
    std::vector<std::string> gridEvents;

    void PanelClick(TObject*) { ++clicks; }
    // Its extra TCloseAction& makes its signature differ from PanelClick's, which is why naming it
    // for OnCreate is refused as not fitting the event.
    void FormClose(TObject*, TCloseAction&) { ++closes; }
    // Bound to both OnColumnMoved and OnRowMoved. The entry doesn't say which event it was, so a
    // test has to use different numbers for the two.
    void GridMoved(TObject*, int from, int to) { gridEvents.push_back("moved " + std::to_string(from) + ">" + std::to_string(to)); }
    void GridScrolled(TObject*) { gridEvents.push_back("scrolled"); }
    void GridEdited(TObject*, int, int, const AnsiString& text) { gridEvents.push_back("edited " + text.str()); }

    // The names given here are the ones a layout must use. Handlers are passed with this because
    // they run on this one form, whose counters they change.
    void PublishMembers(TPublishedMembers& Members) override
    {
        Members.Field("Panel", Panel);
        Members.Field("Edit", Edit);
        Members.Field("Title", Title);
        Members.Handler("PanelClick", this, &TSampleForm::PanelClick);
        Members.Handler("FormClose", this, &TSampleForm::FormClose);
        Members.Handler("GridMoved", this, &TSampleForm::GridMoved);
        Members.Handler("GridScrolled", this, &TSampleForm::GridScrolled);
        Members.Handler("GridEdited", this, &TSampleForm::GridEdited);
    }
};

// The form exists before its text is read: the root object fills it instead of making a new one,
// so the root's class must be TSampleForm. An error from the parser or the reader passes through
// to the caller, and the form is freed on the way.
std::unique_ptr<TSampleForm> Read(const char* text)
{
    auto form = std::make_unique<TSampleForm>(nullptr);
    ReadComponentTree(form.get(), ParseFormText(text));
    return form;
}

// The order of the objects matters. Spin names Edit before Edit is read, and Panel has tab order 1
// while Other, with 0, comes later. Title alone sets a font of its own. Sorting the objects would
// leave the late resolving of references and tab orders untested.
const char* const kSample = R"(object Sample: TSampleForm
  Caption = 'Sample'
  ClientWidth = 300
  ClientHeight = 200
  Font.Height = -13
  Font.Name = 'DejaVu Sans'
  OnClose = FormClose
  object Panel: TPanel
    Left = 0
    Top = 0
    Width = 300
    Height = 50
    Align = alTop
    Color = clCream
    TabOrder = 1
    OnClick = PanelClick
    object Title: TLabel
      Left = 4
      Top = 4
      Width = 30
      Height = 13
      Caption = 'Name'
      Font.Style = [fsBold]
    end
    object Spin: TUpDown
      Left = 60
      Top = 4
      Width = 15
      Height = 21
      Associate = Edit
      Position = 7
      TabOrder = 1
    end
    object Edit: TEdit
      Left = 40
      Top = 4
      Width = 20
      Height = 21
      TabOrder = 0
    end
  end
  object Other: TPanel
    Left = 0
    Top = 50
    Width = 300
    Height = 150
    Align = alClient
    TabOrder = 0
  end
end
)";

}

// Reads kSample once and checks the tree, then what could be settled only after the last object,
// and last that the bound handlers are called.
TEST(FormReader, MakesTheComponentsAndBindsFieldsAndHandlers)
{
    auto form = Read(kSample);
    EXPECT_EQ(form->Name(), AnsiString("Sample"));
    EXPECT_EQ(form->Caption(), AnsiString("Sample"));
    // The text gives ClientWidth = 300, not Width, so this also holds the form to adding nothing
    // to its client width.
    EXPECT_EQ(form->Width(), 300);
    ASSERT_NE(form->Panel, nullptr);
    ASSERT_NE(form->Edit, nullptr);
    // Parent and owner differ for nested objects: Edit sits in Panel, the object around it in the
    // text, but is owned by the form, which is why FindComponent on the form finds it at any
    // depth.
    EXPECT_EQ(form->Panel->Parent(), form.get());
    EXPECT_EQ(form->Edit->Parent(), form->Panel);
    EXPECT_EQ(form->Edit->Owner(), form.get());
    EXPECT_EQ(form->Panel->Color(), clCream);
    EXPECT_EQ(form->Panel->Width(), 300) << "docked at the top";
    EXPECT_EQ(form->FindComponent("Other")->ClassName(), std::string("TPanel"));

    // A reference to a component further down the file, resolved once all are read.
    auto* spin = dynamic_cast<TUpDown*>(form->FindComponent("Spin"));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->Associate(), form->Edit);
    // Edit has no text in the layout. The 7 is Spin's Position, which reaches the edit through
    // Associate.
    EXPECT_EQ(form->Edit->Text(), AnsiString("7"));

    // Tab orders given before the siblings existed hold once the layout is read.
    EXPECT_EQ(form->Edit->TabOrder(), 0);
    EXPECT_EQ(spin->TabOrder(), 1);
    EXPECT_EQ(form->Panel->TabOrder(), 1);

    form->Panel->Click();
    EXPECT_EQ(form->clicks, 1);
    // The handler takes the action by reference, so a variable is needed here and a bare caHide
    // would not do.
    TCloseAction action = caHide;
    form->OnClose(form.get(), action);
    EXPECT_EQ(form->closes, 1);
}

// A library's classes come from the source it adds: before the first lookup if it was added
// before one, at once if it came after.
TEST(FormReader, FindsTheClassesOfASourceAddedAfterTheFirstLookup)
{
    // Must come before the source is added. It makes the source a late one even when this test
    // runs alone.
    ASSERT_NE(FindPublishedClass("TPanel"), nullptr) << "a first lookup has been made";
    // Static because the lambda captures nothing and could not reach an ordinary local.
    static int runs = 0;
    AddPublishedClassSource([] {
        ++runs;
        // The arguments are the new class, its parent class and a function that makes an instance.
        // The property list is empty, so Caption can be found only by way of TPanel.
        RegisterPublishedClass("TSourcedPanel", "TPanel", [](TComponent* owner) -> TComponent* { return new TPanel(owner); },
                               {});
    });
    EXPECT_EQ(runs, 1);
    const TPublishedClass* sourced = FindPublishedClass("TSourcedPanel");
    ASSERT_NE(sourced, nullptr);
    EXPECT_NE(sourced->FindProperty("Caption"), nullptr) << "a panel's properties come with its parent";
    EXPECT_EQ(runs, 1) << "a source runs once";
}

// A control shares its parent's font until one of its own font properties is set; from then on
// changes above it no longer reach it.
TEST(FormReader, ControlsFollowTheParentsFontUntilGivenTheirOwn)
{
    auto form = Read(kSample);
    EXPECT_EQ(form->Panel->Font()->Name(), AnsiString("DejaVu Sans")) << "the window's font";
    EXPECT_TRUE(form->Panel->ParentFont());
    EXPECT_FALSE(form->Title->ParentFont()) << "its bold is its own";
    EXPECT_TRUE(form->Title->Font()->Style().Contains(fsBold));

    // Changes the window's font after reading, from -13 to -20, to show that the link stays live
    // and isn't a copy made while reading.
    form->Font()->SetHeight(-20);
    EXPECT_EQ(form->Panel->Font()->Height(), -20);
    EXPECT_EQ(form->Edit->Font()->Height(), -20) << "through the panel";
    // The layout gives Title only a style, so its -13 was taken over from the window when its font
    // became its own, and it stays there when the window goes to -20.
    EXPECT_EQ(form->Title->Font()->Height(), -13) << "its own font stays";

    // Going back to the parent's font drops the own one whole: the height becomes -20 and the bold
    // is lost.
    form->Title->SetParentFont(true);
    EXPECT_EQ(form->Title->Font()->Height(), -20);
    EXPECT_FALSE(form->Title->Font()->Style().Contains(fsBold));
}

// Each text parses but has one thing the classes refuse, and the whole message is compared, line
// number included.
TEST(FormReader, RefusesWhatDoesNotFitTheClassesNamingTheLine)
{
    struct TBad {
        const char* Text;
        const char* Message;
    };
    const TBad cases[] = {
        {"object S: TSampleForm\n  object X: TNoSuchThing\n  end\nend", "Line 2: Class TNoSuchThing not found"},
        {"object S: TOther\nend", "Line 1: Expected an object of class TSampleForm, found TOther"},
        {"object S: TSampleForm\n  Colour = clRed\nend", "Line 2: Property S.Colour does not exist"},
        {"object S: TSampleForm\n  object P: TPanel\n    Left = 'x'\n  end\nend",
         "Line 3: Expected a whole number for Left"},
        {"object S: TSampleForm\n  Color = clPink\nend", "Line 2: Unknown colour clPink for Color"},
        {"object S: TSampleForm\n  object P: TPanel\n    BevelOuter = bvDeep\n  end\nend",
         "Line 3: Expected one of bvNone, bvLowered, bvRaised, bvSpace for BevelOuter"},
        {"object S: TSampleForm\n  OnCreate = Missing\nend", "Line 2: Handler Missing not found"},
        {"object S: TSampleForm\n  OnCreate = FormClose\nend", "Line 2: Handler FormClose does not fit this event"},
        {"object S: TSampleForm\n  object Panel: TLabel\n  end\nend", "Line 2: Field Panel cannot hold a TLabel"},
        {"object S: TSampleForm\n  object P: TPanel\n  end\n  object P: TPanel\n  end\nend",
         "Line 4: A component named P already exists"},
        {"object S: TSampleForm\n  object L: TLabel\n    object P: TPanel\n    end\n  end\nend",
         "Line 3: P cannot be placed in L, which holds no controls"},
        {"object S: TSampleForm\n  object U: TUpDown\n    Associate = Nowhere\n  end\nend",
         "Line 3: Associate names no edit: Nowhere"},
        {"object S: TSampleForm\n  object L: TLabel\n    FocusControl = Nowhere\n  end\nend",
         "Line 3: FocusControl names no windowed control: Nowhere"},
        {"object S: TSampleForm\n  object B: TBitBtn\n    Glyph = 'no-such-picture'\n  end\nend",
         "Line 3: Resource no-such-picture not found"},
        {"object S: TSampleForm\n  object P: TPanel\n    Width = 99999999999\n  end\nend",
         "Line 3: The value of Width is out of range"},
        {"object S: TSampleForm\n  object C: TComboBox\n    Items.Strings = (\n      1)\n  end\nend",
         "Line 3: Expected a list of strings for Items"},
        // An element of a set has no line of its own; the set's is named.
        {"object S: TSampleForm\n  Font.Style = [fsBold,\n    fsHeavy]\nend",
         "Line 2: Expected one of fsBold, fsItalic, fsUnderline, fsStrikeOut for Font.Style"},
        {"object S: TSampleForm\n  object G: TStringGrid\n    Options = [goEditing, goNowhere]\n  end\nend",
         "Line 3: Expected one of goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, "
         "goDrawFocusSelected, goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect, "
         "goAlwaysShowEditor, goThumbTracking for Options"},
        // The component's own refusal, with the line of the value it refused.
        {"object S: TSampleForm\n  object G: TStringGrid\n    FixedCols = 5\n  end\nend",
         "Line 3: Fixed column count must be less than column count"},
        {"object S: TSampleForm\n  object G: TStringGrid\n    ColWidths = (\n      64\n      -1)\n  end\nend",
         "Line 3: Column width must not be negative"},
        {"object S: TSampleForm\n  object G: TStringGrid\n    RowHeights = (\n      1\n      2\n      3\n      4\n      5\n      6)\n  end\nend",
         "Line 3: RowHeights lists 6 sizes for 5 rows"},
        {"object S: TSampleForm\n  object G: TStringGrid\n    ColWidths = (\n      'wide')\n  end\nend",
         "Line 3: Expected a list of sizes for ColWidths"},
    };
    for (const TBad& bad : cases) {
        SCOPED_TRACE(bad.Text);
        // A new form for each case, since a refused read can already have made components. The P
        // left by one case would clash with the P of the next.
        auto form = std::make_unique<TSampleForm>(nullptr);
        EXPECT_THROW_MESSAGE(ReadComponentTree(form.get(), ParseFormText(bad.Text)), EReadError, bad.Message);
    }
}

// Compares the property names of a fresh panel first, then changes four things and looks for them
// in the text, and last reads the text into a second form.
TEST(FormWriter, WritesOnlyWhatDiffersFromTheDeclaredDefaults)
{
    TForm form(nullptr);
    form.SetName("Form1");
    // The constructor's argument is the owner; SetParent is a separate step, and it is what gives
    // the panel its place in the tab order.
    auto* panel = new TPanel(&form);
    panel->SetName("Panel1");
    panel->SetParent(&form);

    TFormObject written = WriteComponentTree(&form);
    ASSERT_EQ(written.Children.size(), 1u);
    std::vector<AnsiString> names;
    for (const TFormProperty& property : written.Children[0].Properties)
        names.push_back(property.Name);
    // Bounds declare no default, and the tab order is -1 only outside a parent; everything else
    // of a fresh panel is its default.
    EXPECT_EQ(names, (std::vector<AnsiString>{"Left", "Top", "Width", "Height", "TabOrder"}));

    panel->SetColor(clCream);
    panel->SetBevelOuter(bvNone);
    panel->SetCaption("Hello");
    // Gives the panel a font of its own, which is why ParentFont = False is expected below
    // although nothing here sets it directly.
    panel->Font()->SetStyle(TFontStyles() << fsBold);
    const AnsiString text = WriteFormText(WriteComponentTree(&form));
    EXPECT_NE(text.str().find("Color = clCream"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("BevelOuter = bvNone"), std::string::npos);
    EXPECT_NE(text.str().find("Caption = 'Hello'"), std::string::npos);
    EXPECT_NE(text.str().find("Font.Style = [fsBold]"), std::string::npos);
    EXPECT_NE(text.str().find("ParentFont = False"), std::string::npos);
    EXPECT_EQ(text.str().find("BevelInner"), std::string::npos);

    // What is written reads back to the same layout.
    TForm copy(nullptr);
    ReadComponentTree(&copy, ParseFormText(text.str()));
    // Both texts come from the same writer, so a value lost or changed in reading would show as a
    // difference between them.
    EXPECT_EQ(WriteFormText(WriteComponentTree(&copy)).str(), text.str());
}

// Sizes are written as a list for the whole grid or not at all, and the default size is kept apart
// from them.
TEST(FormWriter, WritesGridSizesOnlyWhenOneDiffersAndReadsThemBack)
{
    TForm form(nullptr);
    form.SetName("Form1");
    auto* grid = new TStringGrid(&form);
    grid->SetName("Grid1");
    grid->SetParent(&form);
    grid->SetColCount(3);
    // Changing the number of columns leaves each at the default width, so no list is due yet.
    EXPECT_EQ(WriteFormText(WriteComponentTree(&form)).str().find("ColWidths"), std::string::npos);

    // Moves the default itself, so the rows still match it and RowHeights stays out of the text.
    grid->SetDefaultRowHeight(18);
    // Zero is a valid width and must survive the trip; only a negative one is refused.
    grid->SetColWidths(1, 0);
    grid->SetColWidths(2, 120);
    const AnsiString text = WriteFormText(WriteComponentTree(&form));
    // Column 0 still has the default of 64 but is listed too, as the entries go by position:
    // without it, 0 and 120 would land on columns 0 and 1.
    EXPECT_NE(text.str().find("ColWidths = (\n      64\n      0\n      120)"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("RowHeights"), std::string::npos) << "every row has the default";

    TForm copy(nullptr);
    ReadComponentTree(&copy, ParseFormText(text.str()));
    auto* copied = dynamic_cast<TStringGrid*>(copy.FindComponent("Grid1"));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->ColWidths(1), 0);
    EXPECT_EQ(copied->ColWidths(2), 120);
    // No RowHeights were written, so the 18 on the last of the five rows can have come only from
    // the default row height.
    EXPECT_EQ(copied->RowHeights(4), 18);
    EXPECT_EQ(WriteFormText(WriteComponentTree(&copy)).str(), text.str());
}

// Binds four events from text and sets them off through the grid's own methods.
TEST(FormReader, BindsTheGridsEvents)
{
    // Twenty columns and rows leave room to move and to scroll, and goEditing lets the cell editor
    // open.
    auto form = Read("object S: TSampleForm\n  object G: TStringGrid\n    ColCount = 20\n    RowCount = 20\n"
                     "    Options = [goEditing]\n    OnColumnMoved = GridMoved\n    OnRowMoved = GridMoved\n"
                     "    OnTopLeftChanged = GridScrolled\n    OnSetEditText = GridEdited\n  end\nend");
    auto* grid = dynamic_cast<TStringGrid*>(form->FindComponent("G"));
    ASSERT_NE(grid, nullptr);
    grid->MoveColumn(1, 3);
    grid->MoveRow(4, 2);
    grid->SetTopRow(5);
    grid->ShowEditor();
    grid->CommitEditor("typed");
    // The list is compared whole, so an extra event fails the test too, such as a scroll reported
    // by one of the moves.
    EXPECT_EQ(form->gridEvents, (std::vector<std::string>{"moved 1>3", "moved 4>2", "scrolled", "edited typed"}));
    // PanelClick takes only the sender, while a move event also passes two positions.
    EXPECT_THROW_MESSAGE(Read("object S: TSampleForm\n  object G: TStringGrid\n    OnColumnMoved = PanelClick\n  end\nend"),
                         EReadError, "Line 3: Handler PanelClick does not fit this event");
}

// A reference is written as the name of the component it points to, so both ends need names before
// writing.
TEST(FormWriter, WritesReferencesByNameAndReadsThemBack)
{
    TForm form(nullptr);
    form.SetName("Form1");
    auto* label = new TLabel(&form);
    label->SetName("Label1");
    label->SetParent(&form);
    auto* edit = new TEdit(&form);
    edit->SetName("Edit1");
    edit->SetParent(&form);
    edit->SetAccessibleName("Cell width");
    auto* arrows = new TUpDown(&form);
    arrows->SetName("UpDown1");
    arrows->SetParent(&form);
    label->SetFocusControl(edit);
    arrows->SetAssociate(edit);

    const AnsiString text = WriteFormText(WriteComponentTree(&form));
    EXPECT_NE(text.str().find("FocusControl = Edit1"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("Associate = Edit1"), std::string::npos);
    EXPECT_NE(text.str().find("AccessibleName = 'Cell width'"), std::string::npos);

    TForm copy(nullptr);
    ReadComponentTree(&copy, ParseFormText(text.str()));
    auto* copiedEdit = dynamic_cast<TEdit*>(copy.FindComponent("Edit1"));
    ASSERT_NE(copiedEdit, nullptr);
    // Compared with the edit of the copy, not the original: the name has to be looked up again
    // among the components just read.
    EXPECT_EQ(dynamic_cast<TLabel*>(copy.FindComponent("Label1"))->FocusControl(), copiedEdit);
    EXPECT_EQ(dynamic_cast<TUpDown*>(copy.FindComponent("UpDown1"))->Associate(), copiedEdit);
    EXPECT_EQ(copiedEdit->AccessibleName(), AnsiString("Cell width"));
}
