// Timings of a scoring run: a board of three questions scored over a table of 10^6 records, the
// raw scores with their T, z and 5-level values written back, beside an R program that reads the
// same file, works out the same figures and writes the same table, and beside `cp` of the file.

#include "scoring_bench.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>

#include "scoring/scoring_pass.h"

namespace zob::bench {
namespace {

constexpr int kRecordLength = 256;
constexpr int kDataBytes = kRecordLength - 2;
// ID, three questions, raw score, T, z, 5-level value: all left-aligned.
const std::vector<int> kWidths = {8, 2, 2, 2, 4, 4, 8, 2};
constexpr int kQuestions = 3;
constexpr size_t kFirstQuestion = 8;
constexpr size_t kRawStart = 14;
// The board: question q is right when it holds the answer q, worth these points.
constexpr int kPoints[kQuestions] = {3, 3, 4};

Bytes padded(const std::string& text, int width) {
  Bytes cell = text;
  cell.resize(width, ' ');
  return cell;
}

// Answers "1" to "4" at random; one record in a hundred without answers and one answer in fifty
// "*".
Bytes makeTable(long count) {
  std::mt19937_64 random(36);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> answer(1, 4);
  Bytes data;
  data.reserve(count * kRecordLength);
  char id[16];
  for (long n = 1; n <= count; ++n) {
    std::snprintf(id, sizeof id, "%08ld", n);
    Bytes record = id;
    const bool absent = percent(random) == 0;
    for (int q = 0; q < kQuestions; ++q) {
      if (absent) {
        record += "  ";
      } else {
        record += percent(random) < 2 ? "* " : std::to_string(answer(random)) + " ";
      }
    }
    record.resize(kDataBytes, ' ');
    data += record + "\r\n";
  }
  return data;
}

bool blankOrStar(std::string_view cell) {
  return cell == "  " || cell == "* " || cell == " *";
}

bool present(std::string_view record) {
  for (int q = 0; q < kQuestions; ++q)
    if (!blankOrStar(record.substr(kFirstQuestion + 2 * q, 2))) return true;
  return false;
}

int score(std::string_view record) {
  int points = 0;
  for (int q = 0; q < kQuestions; ++q)
    if (record.substr(kFirstQuestion + 2 * q, 2) == std::to_string(q + 1) + " ")
      points += kPoints[q];
  return points;
}

// z cut to four decimals from its 15 significant digits, without a "0" before the point.
std::string zText(double z) {
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.15g", z);
  std::string text = digits;
  if (text.find('e') != std::string::npos) return z < 0 ? "-.0000" : ".0000";
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  const size_t point = text.find('.');
  if (point == std::string::npos) return text + ".0000";
  text.resize(point + 5, '0');
  return text;
}

std::string level(double z) {
  return z < -1.5 ? "1" : z < -0.5 ? "2" : z < 0.5 ? "3" : z < 1.5 ? "4" : "5";
}

// The table as the run must leave it, worked out in the plainest way.
Bytes scoredTable(const Bytes& data) {
  const long count = static_cast<long>(data.size() / kRecordLength);
  auto recordAt = [&](long r) {
    return std::string_view(data).substr(r * kRecordLength, kRecordLength);
  };
  long n = 0;
  double sum = 0;
  for (long r = 0; r < count; ++r) {
    if (!present(recordAt(r))) continue;
    ++n;
    sum += score(recordAt(r));
  }
  const double mean = sum / n;
  double squares = 0;
  for (long r = 0; r < count; ++r)
    if (present(recordAt(r))) squares += (score(recordAt(r)) - mean) * (score(recordAt(r)) - mean);
  const double sd = std::sqrt(squares / n);
  Bytes out = data;
  for (long r = 0; r < count; ++r) {
    Bytes cells;
    if (present(recordAt(r))) {
      const int x = score(recordAt(r));
      const double z = (x - mean) / sd;
      cells = padded(std::to_string(x), 4) +
              padded(std::to_string(static_cast<long>(std::floor(z * 10 + 50))), 4) +
              padded(zText(z), 8) + padded(level(z), 2);
    } else {
      cells = padded("*", 4) + padded("*", 4) + padded("*", 8) + padded("*", 2);
    }
    out.replace(r * kRecordLength + kRawStart, cells.size(), cells);
  }
  return out;
}

// The same in R: the records as the columns of a byte matrix, the texts of the eleven possible
// scores worked out once and put in place by score.
const char* const kRProgram = R"(
m <- matrix(readBin("data.txt", "raw", file.size("data.txt")), nrow = 256)
sp <- as.raw(0x20); star <- as.raw(0x2a)
answered <- function(a, b) !((a == sp & b == sp) | (a == star & b == sp) | (a == sp & b == star))
present <- answered(m[9, ], m[10, ]) | answered(m[11, ], m[12, ]) | answered(m[13, ], m[14, ])
right <- function(row, answer) m[row, ] == charToRaw(answer) & m[row + 1, ] == sp
score <- 3 * right(9, "1") + 3 * right(11, "2") + 4 * right(13, "3")
x <- score[present]
n <- length(x); total <- sum(x); mu <- total / n
squares <- sum((x - mu)^2); sd <- sqrt(squares / n); sd1 <- sqrt(squares / (n - 1))
high <- max(x); low <- min(x)
values <- 0:10
z <- (values - mu) / sd
t <- floor(z * 10 + 50)
cut4 <- function(s, zv) {
  if (grepl("e", s)) return(if (zv < 0) "-.0000" else ".0000")
  s <- sub("^(-?)0\\.", "\\1.", s)
  p <- regexpr(".", s, fixed = TRUE)
  if (p < 0) return(paste0(s, ".0000"))
  substr(paste0(s, "0000"), 1, p + 4)
}
zt <- mapply(cut4, sprintf("%.15g", z), z)
lv <- ifelse(z < -1.5, "1", ifelse(z < -0.5, "2", ifelse(z < 0.5, "3", ifelse(z < 1.5, "4", "5"))))
pad <- function(s, w) formatC(s, width = -w)
cells <- c(paste0(pad(as.character(values), 4), pad(as.character(t), 4), pad(zt, 8), pad(lv, 2)),
           paste0(pad("*", 4), pad("*", 4), pad("*", 8), pad("*", 2)))
blocks <- sapply(cells, charToRaw)
key <- ifelse(present, score + 1, length(cells))
m[15:32, ] <- blocks[, key]
writeBin(as.vector(m), "ref.txt")
)";

void scoreAll(long count) {
  std::vector<BoardRow> board;
  for (int q = 0; q < kQuestions; ++q)
    board.push_back({q + 1, std::to_string(q + 1), static_cast<double>(kPoints[q])});
  const ScoringJob job{.mode = ScoringMode::kScoring,
                       .board = board,
                       .rawItem = 4,
                       .tItem = 5,
                       .zItem = 6,
                       .levelItem = 7,
                       .firstRecord = 1,
                       .lastRecord = count};
  const ScoringOutcome outcome = scoreTable(job);
  if (!outcome.summary) throw std::runtime_error("no record took part");
}

}  // namespace

std::vector<Case> scoringCases() {
  const long count = 1000000;
  Case scoring{"scoring 3 questions 1e6",
               kWidths,
               [=] { return makeTable(count); },
               [=] { scoreAll(count); },
               scoredTable,
               nullptr,
               Reference::kR,
               0.25};
  scoring.rProgram = kRProgram;
  scoring.agreesWithReference = [](const Bytes& result, const Bytes& reference) {
    return result == reference;
  };
  scoring.cpTarget = 5;
  return {wholeTableJob(std::move(scoring))};
}

}  // namespace zob::bench
