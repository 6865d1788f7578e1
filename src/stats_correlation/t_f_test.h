#pragma once
// Two groups compared from their typed summary figures: Student's t for the difference of the
// means with the pooled variance, and F for the difference of the dispersions, the larger
// variance over the smaller. Each SD counts as taken with the divisor N, so N·SD² is the group's
// sum of squared deviations. Pure.

#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

struct TFTest {
  double t = 0;  // positive when group 1's mean is the larger
  double f = 0;
  double tDegreesOfFreedom = 0;    // N1 + N2 − 2
  Text fDegreesOfFreedom = u"**";  // "9 / 11": the numerator group's N − 1 first
};

// No test (every figure 0 and "**") when a group has one datum or fewer, when both SDs are 0, or
// when a figure is so large or small that a step leaves the double range. A divisor SD of 0
// counts as 0.00001 in F, so one zero SD gives a very large F.
TFTest tfValues(double n1, double n2, double m1, double m2, double sd1, double sd2);

}  // namespace zob
