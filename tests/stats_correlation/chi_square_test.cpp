// The chi-square tail and the 2x2 test: the tail's 15 printed digits against R's pchisq from the
// middle of the distribution out to where it is far below any series' reach and against the exact
// tail across a grid, and the 2x2 test's correction, sign, zero counts and figures against R's
// chisq.test.

#include "stats_correlation/chi_square.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/number/number.h"

namespace zob {
namespace {

TEST(ChiSquareProbability, KnownValuesOfTheTail) {
  struct Case {
    double x;
    int v;
    double p, within;
  } cases[] = {
      {10, 1, 0.0015654022580, 1e-13},  {10, 2, 0.0067379469991, 1e-13},
      {10, 3, 0.0185661354630, 1e-13},  {10, 4, 0.0404276819945, 1e-13},
      {10, 5, 0.0752352461465, 1e-13},  {1, 2, std::exp(-0.5), 1e-15},
      {3.841459, 1, 0.05, 1e-8},        {6.634897, 1, 0.01, 1e-8},
      {40, 1, 2.5396285894e-10, 1e-19},  // where a short series stands far above the tail
  };
  for (const Case& c : cases)
    EXPECT_NEAR(chiSquareProbability(c.x, c.v), c.p, c.within) << c.x << " " << c.v;
  for (int v = 1; v <= 60; ++v) EXPECT_EQ(chiSquareProbability(0, v), 1) << v;
}

// pchisq(x, v, lower.tail = FALSE) for these x (rows) and v (columns).
constexpr int kDegrees[] = {1, 2, 3, 4, 5, 7, 10, 16, 25, 40, 59, 60};
struct TailRow {
  double x;
  double p[std::size(kDegrees)];
};
constexpr TailRow kRTails[] = {
    {0.001,
     {0.97477287936996038, 0.99950012497916929, 0.99999159208094202, 0.99999987504165888,
      0.99999999831851227, 0.99999999999975986, 1, 1, 1, 1, 1, 1}},
    {0.5,
     {0.47950012218695348, 0.77880078307140488, 0.91889141165467592, 0.97350097883925613,
      0.9921232932326296, 0.99944648139042513, 0.99999338828943896, 0.99999999969687259, 1,
      0.99999999999999989, 1, 1}},
    {1,
     {0.31731050786291415, 0.60653065971263342, 0.80125195690120077, 0.90979598956895014,
      0.96256577324729642, 0.99482853651651559, 0.99982788437004411, 0.99999993780309127,
      0.99999999999993638, 1, 1, 1}},
    {2.5,
     {0.11384629800665812, 0.28650479686019009, 0.47529108334302067, 0.64463579293542772,
      0.77649507112332272, 0.92709706501347378, 0.99087572078160469, 0.99995093534061408,
      0.99999999699898978, 1, 1, 1}},
    {5,
     {0.025347318677468304, 0.0820849986238988, 0.17179714429673321, 0.28729749518364578,
      0.41588018699550794, 0.65996322969428278, 0.89117801891415127, 0.99575330451065547,
      0.99999446818278115, 0.99999999999651956, 1, 1}},
    {10,
     {0.0015654022580025519, 0.006737946999085467, 0.018566135463043233, 0.040427681994512805,
      0.075235246146512197, 0.18857346751345011, 0.44049328506521246, 0.86662832592999273,
      0.99665264073373905, 0.99999965478641795, 0.9999999999999305, 0.9999999999999718}},
    {20,
     {7.7442164310440858e-06, 4.5399929762484854e-05, 0.00016974243555282649,
      0.00049939922738733355, 0.0012497305630313755, 0.0055696830729455712, 0.029252688076961079,
      0.22022064660169896, 0.74682530601653696, 0.99654565802414319, 0.99999956019693315,
      0.99999974900487987}},
    {35,
     {3.2970532689972861e-09, 2.5109991557439819e-08, 1.2182496976163327e-07,
      4.6453484381263678e-07, 1.5046506621757199e-06, 1.1184430509074326e-05,
      0.00012486525278303777, 0.0039742968106879278, 0.088203211249243713, 0.69453423433381467,
      0.99454586992851057, 0.99592577967651064}},
    {50,
     {1.5374597944280343e-12, 1.3887943864964021e-11, 7.9891792449514704e-11,
      3.6108654048906463e-10, 1.3857973367009593e-09, 1.4444852779215407e-08,
      2.6690834249044957e-07, 2.2924802870445924e-05, 0.0021311519191031759, 0.13357483408565046,
      0.79177812305339945, 0.81789608402254488}},
    {75,
     {4.7071405901403858e-18, 5.1755550058018688e-17, 3.6233193554446623e-16,
      1.9925886772337197e-15, 9.3029518094026153e-15, 1.434122499172748e-13, 4.7577918881980043e-12,
      1.3075323825534149e-09, 6.7842857623859948e-07, 0.00066447490055610166, 0.078141939582099959,
      0.091901702479475045}},
    {100,
     {1.5239706048321054e-23, 1.9287498479639178e-22, 1.5541594313896051e-21,
      9.8366242246159821e-21, 5.28514836094324e-20, 1.0787979671702883e-18, 5.4497019829205302e-17,
      3.4639966763825058e-14, 6.2742662013762573e-11, 4.7913573003381007e-07,
      0.00068697311085321822, 0.00091682886145608015}},
    {200,
     {2.0884875837625449e-45, 3.7200759760208361e-44, 4.2185411071920418e-43,
      3.7572767357810449e-42, 2.8406228986415315e-41, 1.1477812240142596e-39,
      1.6139305336977309e-37, 7.9303949095844558e-34, 3.0673491634731321e-29,
      3.7648935760014743e-23, 3.1655678228155699e-17, 5.8932596986614738e-17}},
    {500,
     {9.5053977665540927e-111, 2.6691902155412764e-109, 4.7716720319127583e-108,
      6.6996674410086034e-107, 7.9846611105628018e-106, 8.016791001349302e-104,
      4.4147360999137316e-101, 3.3251537652921545e-96, 7.7060260133344659e-90,
      8.6361447785139703e-81, 4.0412751144914633e-71, 1.1841139415186582e-70}},
    {1000,
     {1.7958327848007259e-219, 7.1245764067412855e-218, 1.7994208765314476e-216,
      3.5694127797773843e-215, 6.0100776879208033e-214, 1.2044267735190188e-211,
      1.8702907209159495e-208, 1.1200287498281706e-202, 5.818016471588226e-195,
      1.161138236365771e-183, 3.8491878010419652e-171, 1.5930996276176765e-170}},
};

// pchisq(x, v, lower.tail = FALSE) at the chi-square values of the cross tabulation's tests: its
// tables of counts, the tables the report prints, and the generated ones the exact figures use.
constexpr struct {
  double x;
  int v;
  double p;
} kRTailsOfCrossTables[] = {
    {0.79365079365079361, 1, 0.3729984836134872},
    {11.068070987906662, 6, 0.086295262143677984},
    {127.127528839932, 60, 9.9137664627810393e-07},
    {5582.0401244030891, 2, 0},
    {0.45212298096913484, 3, 0.92927659731084744},
    {0.21593209422156789, 3, 0.97497723600035013},
    {12.231208650280054, 1, 0.00046996744383651979},
    {528.25106566307306, 1, 6.7832863465233445e-117},
    {9.708384811645681, 6, 0.13748198817600046},
    {385.27996452920905, 8, 2.6326154506644293e-78},
    {1419414.1649876048, 4, 0},
    {553.68170751501168, 45, 8.6173497099512092e-89},
};

// Where R's double prints another 15th digit than the exact value (worked out to 40 digits apart
// from R and from this code), the exact value lies near a half-way point of the 15-digit grid and
// R's double, from a fraction of a unit of its last place off to two (nine far out in the tail),
// lies across it. The exact value rounded to 15 digits is the reference there; the comments give
// its next digits.
constexpr struct {
  double x;
  int v;
  double exact;
} kExactWhereRStrays[] = {
    {1, 7, .994828536516515},                        // …4823
    {10, 59, .999999999999930},                      // …4822
    {20, 1, 7.74421643104408e-06},                   // …3638
    {20, 4, 4.99399227387333e-04},                   // …3669
    {75, 5, 9.30295180940261e-15},                   // …2909
    {75, 25, 6.78428576238600e-07},                  // …5999
    {75, 59, 7.81419395820999e-02},                  // …2093
    {100, 3, 1.55415943138960e-21},                  // …4921
    {1000, 59, 3.84918780104196e-171},               // …49999
    {528.25106566307306, 1, 6.78328634652335e-117},  // …6271
    {553.68170751501168, 45, 8.61734970995122e-89},  // …1446
};

platform::Text printedReference(double x, int v, double rsTail) {
  for (const auto& e : kExactWhereRStrays)
    if (e.x == x && e.v == v) return platform::Str(e.exact);
  return platform::Str(rsTail);
}

TEST(ChiSquareProbability, PrintsRsTailToFifteenDigits) {
  const auto expectPrinted = [](double x, int v, double rsTail) {
    EXPECT_EQ(platform::Str(chiSquareProbability(x, v)), printedReference(x, v, rsTail))
        << "x " << x << " v " << v;
  };
  for (const TailRow& row : kRTails)
    for (size_t k = 0; k < std::size(kDegrees); ++k) expectPrinted(row.x, kDegrees[k], row.p[k]);
  for (const auto& c : kRTailsOfCrossTables) expectPrinted(c.x, c.v, c.p);
}

// Q(v/2, x/2) in quadruple precision from its closed forms: e^(-z) times the sum of z^k/k! below
// v/2 for an even v, and erfc(sqrt z) plus e^(-z) times the sum of z^(k+1/2)/Gamma(k+3/2) for an
// odd one. Every term is positive, so the sum keeps its terms' relative error, a few units of
// 1e-34 each.
__float128 tailInQuad(double x, int v) {
  const __float128 z = static_cast<__float128>(x) / 2;
  __float128 sum = 0;
  if (v % 2 == 0) {
    __float128 term = 1;
    for (int k = 0; k < v / 2; ++k) {
      sum += term;
      term *= z / (k + 1);
    }
    return expq(-z) * sum;
  }
  __float128 term = 2 * sqrtq(z / acosq(-1));
  for (int k = 0; k < v / 2; ++k) {
    sum += term;
    term *= 2 * z / (2 * k + 3);
  }
  return erfcq(sqrtq(z)) + expq(-z) * sum;
}

// What Str prints for the value rounded to 15 digits; empty where the value lies so near a
// half-way point of the 15-digit grid (within 1e-12 of its unit) that the quadruple's error could
// put it on either side.
Text printedRounded(__float128 value) {
  char digits[64];
  quadmath_snprintf(digits, sizeof digits, "%.29Qe", value);
  const long beyond = std::strtol(std::string(digits + 16, digits + 31).c_str(), nullptr, 10);
  if (std::labs(beyond - 500000000000000) < 1000) return Text();
  quadmath_snprintf(digits, sizeof digits, "%.14Qe", value);
  return platform::Str(std::strtod(digits, nullptr));
}

// Across a grid of chi-square values and degrees of freedom, the printed tail is the exact one
// rounded. A series or fraction stopped once its terms fall below a double's precision prints about
// one tail in a thousand of this grid one unit off: those whose exact value lies near a half-way
// point of the 15-digit grid.
TEST(ChiSquareProbability, PrintsTheExactTailRoundedAcrossAGrid) {
  for (int tenths = 1; tenths <= 1000; ++tenths) {
    const double x = tenths / 10.0;
    for (int v = 1; v <= 30; ++v) {
      const Text expected = printedRounded(tailInQuad(x, v));
      if (expected.empty()) continue;
      EXPECT_EQ(platform::Str(chiSquareProbability(x, v)), expected) << "x " << x << " v " << v;
    }
  }
}

TEST(ChiSquare2x2, CorrectionSignAndZeroCounts) {
  struct Case {
    CellTable t;
    float chiSquare, phi;
    const char16_t* yates;
    double probability;
    int degreesOfFreedom;
  } cases[] = {
      {{10, 30, 20, 40}, 0.7936508f, -0.0890871f, u"", 0.3729985, 1},
      {{40, 20, 30, 10}, 0.7936508f, -0.0890871f, u"", 0.3729985, 1},  // rows swapped
      {{20, 40, 10, 30}, 0.7936508f, 0.0890871f, u"", 0.3729985, 1},   // columns swapped
      {{3, 7, 5, 15}, 0.0213068f, 0.0533002f, u"1", 0.8839463, 1},     // corrected though |ad-bc| <
                                                                       // n/2
      {{20, 5, 10, 40}, 22.5625f, 0.5773503f, u"1", 0.0000020342, 1},
      {{10, 20, 30, 60}, 0, 0, u"", 1, 1},  // ad = bc
      {{0, 20, 30, 60}, 0, 0, u"", 0, 0},
      {{10, 20, 30, 0}, 0, 0, u"", 0, 0},
      {{6, 6, 6, 6}, 0, 0, u"", 1, 1},                              // 6 does not correct
      {{5, 6, 6, 6}, 0.0399306f, -0.0454545f, u"1", 0.8416164, 1},  // 5 does
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t.a << " " << c.t.b << " " << c.t.c << " " << c.t.d);
    const TwoByTwoTest test = chiSquare2x2(c.t);
    EXPECT_NEAR(test.chiSquare, c.chiSquare, 5e-7 * std::max(1.0f, c.chiSquare));
    EXPECT_NEAR(test.phi, c.phi, 5e-7);
    EXPECT_EQ(test.yatesFlag, c.yates);
    EXPECT_NEAR(test.probability, c.probability, 5e-7);
    EXPECT_EQ(test.degreesOfFreedom, c.degreesOfFreedom);
  }
}

// chisq.test(matrix(c(a, c, b, d), 2), correct = ...) where |ad - bc| >= n/2, and its p.value.
TEST(ChiSquare2x2, AgreesWithRsChisqTest) {
  struct Case {
    CellTable t;
    bool corrected;
    double chiSquare, probability;
  } cases[] = {
      {{10, 30, 20, 40}, false, 0.79365079365079361, 0.3729984836134872},
      {{20, 5, 10, 40}, true, 22.5625, 2.0341664851374068e-06},
      {{6, 20, 30, 8}, false, 19.58126084441874, 9.6410191241458091e-06},
      {{5, 20, 30, 8}, true, 18.900828947368424, 1.3769282349376308e-05},
      {{120, 65, 530, 420}, false, 5.2115487832253988, 0.022437338659184385},
      {{1, 50, 40, 2}, true, 77.555641229287218, 1.290357491203195e-18},
      {{200000, 150000, 100000, 300000}, false, 80357.142857142855, 0},
      {{6, 6, 6, 7}, false, 0.036982248520710123, 0.84750119326809437},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t.a << " " << c.t.b << " " << c.t.c << " " << c.t.d);
    const TwoByTwoTest test = chiSquare2x2(c.t);
    EXPECT_EQ(test.yatesFlag, c.corrected ? u"1" : u"");
    EXPECT_NEAR(test.chiSquare, c.chiSquare, 1e-6 * c.chiSquare);
    EXPECT_NEAR(test.probability, c.probability, 1e-5 * c.probability + 1e-300);
    const double margins = double(c.t.a + c.t.b) * double(c.t.a + c.t.c) * double(c.t.c + c.t.d) *
                           double(c.t.b + c.t.d);
    EXPECT_NEAR(test.phi, double(c.t.a * c.t.d - c.t.b * c.t.c) / std::sqrt(margins), 1e-7);
  }
}

}  // namespace
}  // namespace zob
