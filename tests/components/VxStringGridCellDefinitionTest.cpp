/*
 * Checks the state in which a cell definition is created and who owns its fonts. The first test
 * puts the default, selected, fixed and focused looks in a table, runs the same checks over them,
 * then reads the alignment, spacing and disable numbers. The other two show that the looks do not
 * share a font and that a font copied in with Assign stays with the caller. Each test makes its
 * own definition, so their order does not matter.
 */
#include "VxStringGridCellDefinition.h"

#include <gtest/gtest.h>

namespace {

struct ExpectedLook {
    const char* name;
    TColor color;
    TBrushStyle brushStyle;
    // Borrowed from the definition, which must outlive the table.
    const TFont* font;
    TColor textColor;
    TFontStyles textStyle;
};

TEST(CellDefinition, StartsWithTheDocumentedLooks)
{
    TVXGridCellDefinition definition;
    const ExpectedLook looks[] = {
        {"default", definition.DefaultColor, definition.DefaultBrushStyle, definition.DefaultText, clBlack, {}},
        {"selected", definition.SelectedColor, definition.SelectedBrushStyle, definition.SelectedText, clNavy, {fsBold}},
        {"fixed", definition.FixedColor, definition.FixedBrushStyle, definition.FixedText, clBlack, {}},
        {"focused", definition.FocusedColor, definition.FocusedBrushStyle, definition.FocusedText, clNavy, {fsBold}},
    };
    // Matched to looks by index, so a new look needs its number at the same place here and a
    // higher loop bound.
    const std::int32_t colors[] = {16777215, 15978684, 11645361, 16311513};
    for (int index = 0; index < 4; ++index) {
        const ExpectedLook& look = looks[index];
        SCOPED_TRACE(look.name);
        EXPECT_EQ(static_cast<std::int32_t>(look.color), colors[index]);
        EXPECT_EQ(look.brushStyle, bsSolid);
        // Stops before a missing font is dereferenced below.
        ASSERT_NE(look.font, nullptr);
        EXPECT_EQ(look.font->Color(), look.textColor);
        EXPECT_EQ(look.font->Size(), 8);
        EXPECT_EQ(look.font->Name(), AnsiString("MS Sans Serif"));
        EXPECT_EQ(look.font->Style(), look.textStyle);
        // Attributes nobody sets keep the font's own defaults.
        EXPECT_EQ(look.font->Charset(), DEFAULT_CHARSET);
        EXPECT_EQ(look.font->Pitch(), fpDefault);
    }

    EXPECT_EQ(definition.Align, 0);
    EXPECT_EQ(definition.VAlign, 1);
    EXPECT_EQ(definition.AlignNumber, 1);
    EXPECT_EQ(definition.AlignVNumber, 1);
    EXPECT_EQ(definition.AlignText, 0);
    EXPECT_EQ(definition.AlignVText, 1);
    EXPECT_EQ(definition.LeftAlignSpacing, 2);
    EXPECT_EQ(definition.RightAlignSpacing, 2);
    EXPECT_EQ(definition.Disable, 0);
}

TEST(CellDefinition, EachLookHasAFontOfItsOwn)
{
    TVXGridCellDefinition definition;
    const TFont* fonts[] = {definition.DefaultText, definition.SelectedText, definition.FixedText,
                            definition.FocusedText};
    for (int first = 0; first < 4; ++first) {
        for (int second = first + 1; second < 4; ++second)
            EXPECT_NE(fonts[first], fonts[second]);
    }
    // Both fonts start navy, so if they were one object the focused look would turn red too.
    definition.SelectedText->SetColor(clRed);
    EXPECT_EQ(definition.FocusedText->Color(), clNavy);
}

TEST(CellDefinition, DestroyingItLeavesAFontCopiedIntoItWithItsOwner)
{
    // Under the sanitizers, freeing the caller's font here, or failing to free the definition's
    // own four, is reported.
    TFont callersFont;
    callersFont.SetName("Courier New");
    callersFont.SetColor(clRed);
    auto* definition = new TVXGridCellDefinition;
    definition->DefaultText->Assign(&callersFont);
    EXPECT_EQ(definition->DefaultText->Name(), AnsiString("Courier New"));
    delete definition;
    EXPECT_EQ(callersFont.Name(), AnsiString("Courier New"));
    EXPECT_EQ(callersFont.Color(), clRed);
}

}
