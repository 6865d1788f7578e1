#pragma once
// A test table for the scoring form: three question items, the raw-score item and the three
// target items, with the form opened in a mode, its boxes and board filled as the user leaves
// them, and the cells of the data file read back.

#include <string>
#include <vector>

#include "../sheet/sheet_test_fixture.h"
#include "platform/text/strings.h"
#include "scoring/frm_saiten.h"
#include "search/search_state.h"
#include "sheet/sheet_state.h"
#include "stats_correlation/frm_mean.h"

namespace zob {

// Item numbers of the test table.
enum ScoringItem { kId, kQ1, kQ2, kQ3, kRaw, kT, kZ, kLevel };

class ScoringTest : public SheetTest {
 protected:
  static constexpr int kWidths[] = {4, 2, 2, 2, 4, 4, 8, 2};

  // A record's data from its cells, each padded to its item's width.
  static Bytes line(const std::vector<Text>& cells) {
    Bytes data;
    for (size_t i = 0; i < cells.size(); ++i) {
      Bytes cell = platform::toBytes(cells[i]);
      cell.resize(kWidths[i], ' ');
      data += cell;
    }
    return data;
  }
  // The items of kWidths, the raw score's as wide as asked.
  void openTable(const std::vector<Bytes>& data, int rawWidth = kWidths[kRaw]) {
    writeItems("t",
               {{u"ID", u"L", 4},
                {u"Q1", u"L", 2},
                {u"Q2", u"L", 2},
                {u"Q3", u"L", 2},
                {u"素点", u"R", rawWidth},
                {u"T", u"R", 4},
                {u"Z", u"L", 8},
                {u"5段階", u"R", 2}},
               data);
    begin(u"t.txt");
  }
  // The cell of the data file, trimmed.
  Text cell(long recordNo, int item) const { return cellOf(readHost("t.txt"), recordNo, item); }
  static Text cellOf(const Bytes& file, long recordNo, int item) {
    size_t start = (recordNo - 1) * 256;
    for (int i = 0; i < item; ++i) start += kWidths[i];
    return platform::Trim(platform::toText(file.substr(start, kWidths[item])));
  }
  // The cells of an item down the records.
  std::vector<Text> column(int item, long records) const {
    const Bytes file = readHost("t.txt");  // once: a column may run to thousands of records
    std::vector<Text> cells;
    for (long r = 1; r <= records; ++r) cells.push_back(cellOf(file, r, item));
    return cells;
  }

  FrmSAITEN& openForm(Job job) {
    s().call([job] {
      sheet().job = job;
      scoringBoardFor(job);
    });
    return form();
  }
  // The form opened afresh in a mode.
  FrmSAITEN& reopenForm(Job job) {
    s().call([] {
      if (frmSAITENSlot().isLoaded()) frmSAITENSlot().object().Unload();
    });
    return openForm(job);
  }
  FrmSAITEN& form() { return frmSAITENSlot().object(); }
  void setBoxes(const Text& raw, const Text& t, const Text& z, const Text& level) {
    s().call([&] {
      FrmSAITEN& f = form();
      f.Text2.setText(raw);
      f.Text3.setText(t);
      f.Text4.setText(z);
      f.Text5.setText(level);
    });
  }
  struct Question {
    Text item, name, answer, points;
  };
  void setBoard(const std::vector<Question>& questions) {
    s().call([&] {
      platform::ui::Grid& grid = form().Grid1;
      for (size_t i = 0; i < questions.size(); ++i) {
        grid.setRow(static_cast<int>(i) + 1);
        const Text cells[] = {questions[i].item, questions[i].name, questions[i].answer,
                              questions[i].points};
        for (int col = 1; col <= 4; ++col) {
          grid.setCol(col);
          grid.setText(cells[col - 1]);
        }
      }
    });
  }
  // The run button pressed as the user reaches it: in scoring mode after the board's editor.
  void run() {
    if (form().Text1.Enabled()) s().click(form().Text1);
    s().click(form().Command1);
  }
  bool summaryShown() { return frmMEANSlot().isLoaded() && frmMEAN().Visible(); }
};

}  // namespace zob
