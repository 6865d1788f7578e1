// The formula engine: formulas worked out by rewriting their text, with every step in the Single
// text form; the failures that come back as "error"; item references read from the table's file;
// the operand readers and one step on their own; the syntax check of condition formulas.

#include "editing/expression_evaluator.h"

#include "../storage/storage_test_fixture.h"
#include "platform/error.h"
#include "platform/number/number.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Text;

// The value of a formula that must succeed, in the Double text form, with the formula intact.
Text valueOf(const Text& formula) {
  Text text = formula;
  const platform::Variant result = evalExpression(text);
  EXPECT_EQ(text, formula) << "a formula that succeeds is left as it was";
  if (result.isEmpty()) return u"(empty)";
  return platform::CStr(result.number());
}

// Whether the formula failed as the callers test it: its text "error", the result empty.
bool fails(const Text& formula) {
  Text text = formula;
  const platform::Variant result = evalExpression(text);
  return text == u"error" && result.isEmpty();
}

int errorNumber(auto&& call) {
  try {
    call();
  } catch (const platform::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(EvalExpression, WorksTheTextDownRankByRankWithEveryStepInSingleForm) {
  struct Case {
    Text formula;
    Text value;
  } cases[] = {
      {u"1+2*3", u"7"},
      {u"(1+2)*3", u"9"},
      {u"2^3^2", u"64"},  // each rank from left to right
      {u"8/4/2", u"1"},
      {u"10-4-3", u"3"},
      {u"-2^2", u"4"},      // the leading sign belongs to the first number
      {u"3*-2^2", u"-12"},  // inside the text the power comes before its sign
      {u"5-(0-3)", u"8"},   // a negative group merges with the sign before it
      {u"5+(0-3)", u"2"},
      {u"-(0-5)", u"5"},
      {u"1+5*-3", u"-14"},
      {u"(0-3)*2", u"-6"},
      {u"2^(0-1)", u".5"},
      {u"2--3", u"5"},
      {u"7\\2", u"3"},
      {u"7.5\\2", u"4"},  // operands rounded half to even
      {u"6.5\\2", u"3"},
      {u"1/3", u".3333333"},
      {u"1/3*3", u".9999999"},  // the step kept 7 digits
      {u"9999999*1", u"9999999"},
      {u"1/10000", u".0001"},
      {u"3(2)", u"32"},  // a reduced group joins the text around it
      {u"3()", u"3"},
      {u"()", u"0"},
      {u"", u"0"},
      {u" 1+2", u"3"},
      {u"1+2 ", u"3"},
      {u"A+1", u"1"},     // the leading A belongs to the first number and reads 0
      {u"１＋２", u"0"},  // full-width: no step, the whole text read as one number
      {u"12", u"12"},
      {u"error", u"0"},  // a word reads 0, as any text without a number does
  };
  for (const Case& c : cases) {
    EXPECT_EQ(valueOf(c.formula), c.value) << platform::toUtf8(c.formula);
  }
}

TEST(EvalExpression, MalformedFormulasAndArithmeticFaultsFailAsError) {
  for (const Text& formula : {
           Text(u"5000*2000"),  // ten million is 1E+07, which no operand takes
           Text(u"1/100000"),   // 1E-05 likewise
           Text(u"1+A"),
           Text(u"1 +2"),
           Text(u"1+ 2"),
           Text(u"*3"),
           Text(u"3*"),
           Text(u"(1+2"),
           Text(u"1+2)"),
           Text(u")("),
           Text(u"(*3)"),
           Text(u"1/0"),
           Text(u"0/0"),
           Text(u"1\\0"),
           u"3" + Text(38, u'0') + u"*10",  // a product beyond the Single range
           u"4" + Text(38, u'0') + u"*1",   // an operand beyond it
           Text(u"2^200"),
           Text(u"(0-8)^.5"),
           Text(u"1E400"),
       }) {
    EXPECT_TRUE(fails(formula)) << platform::toUtf8(formula);
  }
}

TEST(OperandReaders, TakeTheNumbersBesideTheOperatorOrGiveTheirErrorMarker) {
  struct Case {
    Text text;
    int position;
    Text left, right;
  } cases[] = {
      {u"12+34", 3, u"12", u"34"},
      {u"-2^2", 3, u"-2", u"2"},  // the first character goes with its number
      {u"3*-2^2", 2, u"3", u"-2"},
      {u"3*-2^2", 5, u"2", u"2"},
      {u"A+1", 2, u"A", u"1"},
      {u"1 +2", 3, u"", u"2"},
      {u"1+ 2", 2, u"1", u""},
      {u"1.5.5*2", 6, u"1.5.5", u"2"},
      {u"1+2", 0, u"LsikiError", u"RsikiError"},
      {u"1+2", 4, u"LsikiError", u"RsikiError"},
      {u"1+2", 1, u"LsikiError", u"RsikiError"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.text) + " at " + std::to_string(c.position));
    EXPECT_EQ(leftOperand(c.text, c.position), c.left);
    EXPECT_EQ(rightOperand(c.text, c.position), c.right);
  }
}

TEST(ApplyOperator, OneStepInSinglePrecision) {
  EXPECT_EQ(applyOperator(u"1", u"/", u"3"), 1.0f / 3.0f);
  EXPECT_EQ(applyOperator(u".1", u"+", u".2"), 0.1f + 0.2f);
  EXPECT_EQ(applyOperator(u"7", u" \\ ", u"2"), 3.0f);  // the operator is trimmed
  EXPECT_EQ(applyOperator(u"2", u"^", u"-1"), 0.5f);
  EXPECT_EQ(applyOperator(u"abc", u"-", u"2"), -2.0f);
  EXPECT_EQ(errorNumber([] { applyOperator(u"1", u"/", u"0"); }), platform::err::kDivisionByZero);
  EXPECT_EQ(errorNumber([] { applyOperator(u"0", u"/", u"0"); }), platform::err::kOverflow);
  EXPECT_EQ(errorNumber([] { applyOperator(u"3E38", u"+", u"3E38"); }), platform::err::kOverflow);
  EXPECT_EQ(errorNumber([] { applyOperator(u"1E39", u"*", u"0"); }), platform::err::kOverflow);
  EXPECT_EQ(errorNumber([] { applyOperator(u"10", u"^", u"39"); }), platform::err::kOverflow);
}

// A table of items 0 to 12 whose first record holds what the references read.
class ItemReferences : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    std::vector<Text> lines{u"100  ' 0,memo,, 12"};
    for (int i = 0; i <= 12; ++i) lines.push_back(platform::CStr(1000 + i) + u" '項目,L");
    for (int i = 0; i <= 12; ++i) lines.push_back(platform::CStr(2000 + i) + u" ' 18");
    writeHost("Kt.txt", definitionBytes(lines));
    Bytes data;
    for (const char* cell : {"7", "12.5", "abc", "12345.6789012345", "*", "  3 4", "", "-2"}) {
      data += Bytes(cell) + Bytes(18 - Bytes(cell).size(), ' ');
    }
    writeHost("t.txt", record(data) + record("   9"));
    ASSERT_FALSE(openTableModel(storage(), u"t.txt", u"T").failed());
    storage().currentRecord = 1;
    storage().currentItem = 1;
  }
};

TEST_F(ItemReferences, ReadTheCellsOfTheCurrentRecordFromTheFile) {
  struct Case {
    Text formula;
    Text value;
  } cases[] = {
      {u"@3", u"12345.6789012345"},  // alone it keeps its 15 digits
      {u"@3*1", u"12345.68"},        // a step keeps 7
      {u"@", u"12.5"},               // the current item
      {u"@5+@", u"46.5"},            // blanks inside a number are skipped: 34
      {u"@0*@7", u"-14"},
      {u"@2", u"0"},   // a word
      {u"@4", u"0"},   // "*"
      {u"@6", u"0"},   // blanks
      {u"@12", u"0"},  // an empty item
      {u"@007", u"-2"},
      {u"(@1+@0)*2", u"39"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(valueOf(c.formula), c.value) << platform::toUtf8(c.formula);
  }
  storage().currentRecord = 2;
  EXPECT_EQ(valueOf(u"@0"), u"9");
  EXPECT_EQ(storage().recordCache[1], getRecord(kTableFile, 2));
  storage().currentRecord = 3;  // the line after the last record, not yet in the file
  EXPECT_EQ(valueOf(u"@0+1"), u"1");
}

TEST_F(ItemReferences, ReadTheFileNotTheRecordShownInThePage) {
  loadPage(storage(), 1);
  storage().recordCache[currentSlot(storage())].replace(0, 3, "500");
  EXPECT_EQ(valueOf(u"@0"), u"7");
}

TEST_F(ItemReferences, BeyondTheTablesItemsFailTheFormula) {
  for (const Text& formula : {Text(u"@13"), Text(u"1+@13"), Text(u"@99999999999")}) {
    EXPECT_TRUE(fails(formula)) << platform::toUtf8(formula);
    EXPECT_EQ(substituteItemRefs(formula), u"error") << platform::toUtf8(formula);
  }
  EXPECT_EQ(substituteItemRefs(u"(@1+@)/@0"), u"(12.5+12.5)/7");
}

TEST(CheckFormulaText, GivesTheMessageOfTheFirstFault) {
  const Text foreign = u"許されない文字[#]が使われています";
  const Text noNumber = u"@後の項目番号がありません";
  const Text badNumber = u"@後の項目番号が不正です";
  const Text unclosed = u"括弧の数、向きが合いません";
  const Text unopened = u"括弧の数又は向きが合いません";
  struct Case {
    Text formula;
    Text message;
  } cases[] = {
      {u"(@1+@2)*(@3+@4)", u""},
      {u"1.5^2\\3/4-5|6", u""},
      {u"1++2", u""},  // the order of operators is not checked
      {u"3#4", foreign},
      {u"1 + 2", u"許されない文字[ ]が使われています"},
      {u"１", u"許されない文字[１]が使われています"},
      {u"1+@", noNumber},
      {u"@+1", badNumber},
      {u"@0", badNumber},
      {u"@5", badNumber},
      {u"@1+@", noNumber},
      {u"((1)", unclosed},
      {u")(", unclosed},
      {u"(1))", unopened},
      {u"(@9", badNumber},  // references are checked before brackets
      {u"(#", foreign},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkFormulaText(c.formula, 4), c.message) << platform::toUtf8(c.formula);
  }
}

}  // namespace
}  // namespace zob
