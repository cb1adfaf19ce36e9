/*
 * Implements the longer scalar helpers: angle wrapping, stepping and damping towards a target,
 * rounding, powers of two and gradient noise. The angle functions reduce a difference with Repeat
 * and then fold it to the shorter way round, so their results continue from the starting angle and
 * may leave 0..360. Conversions to int go through SaturatedInt. Nothing here keeps state between
 * calls; SmoothDamp's velocity lives with the caller.
 */
#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Float-to-int conversions saturate instead of overflowing (undefined behaviour) on huge or non-finite input.
int SaturatedInt(float value) {
  if (std::isnan(value)) {
    return 0;
  }
  // As a float this constant rounds to 2147483648, one past the largest int, so the comparison
  // must include equality; the cast below then sees only values that fit.
  if (value >= 2147483647.0f) {
    return std::numeric_limits<int>::max();
  }
  if (value <= -2147483648.0f) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

// Ken Perlin's reference permutation, so the noise field is the same everywhere.
constexpr std::uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps sums of a table entry and a cell index, which can reach 511, back into the table.
int Hash(int i) { return kPermutation[i & 255]; }

// The curve 6t^5 - 15t^4 + 10t^3 has zero first and second derivatives at 0 and 1, so neighbouring
// cells join without visible creases.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// Dot product of the offset with one of eight fixed directions, chosen by the low three bits of
// the hash.
double Gradient(int hash, double x, double y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

// Splits a coordinate into its lattice cell (0..255) and the offset inside the cell.
void Cell(float value, int& cell, double& offset) {
  const double floored = std::floor(static_cast<double>(value));
  offset = static_cast<double>(value) - floored;
  // Wrapping happens in double, before the cast, so large coordinates do not overflow the int. For
  // -0.25 the floor is -1, the offset 0.75 and the cell 255.
  const double wrapped = floored - 256.0 * std::floor(floored / 256.0);
  cell = static_cast<int>(wrapped) & 255;
}

}  // namespace

float Mathf::LerpAngle(float a, float b, float t) {
  // From 350 to 10 the raw difference of -340 becomes 20, so t = 0.5 gives 360 rather than a swing
  // back through 180.
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) {
    delta -= 360.0f;
  }
  return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself avoids overshoot and rounding drift. A negative maxDelta fails
  // this test and moves away from the target.
  if (std::fabs(target - current) <= maxDelta) {
    return target;
  }
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Within reach the target comes back as passed in. Otherwise the step heads for the equivalent
  // nearby angle: 350 towards 10 by 5 aims at 370 and gives 355.
  if (-maxDelta < delta && delta < maxDelta) {
    return target;
  }
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) {
    delta -= 360.0f;
  }
  return delta;
}

// Using floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp catches
// rounding that would land just outside the range. The length is a divisor and must be positive.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
  // Folds a period of twice the length: t = 5 with length 3 stays 5, and 3 - |5 - 3| gives 1.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // Critically damped spring (Game Programming Gems 4, 1.10) with a speed limit.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // The polynomial approximates e^x, so decay stands in for e^-x and stays within 0..1 for
  // non-negative time steps.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  // The speed limit works by shortening the distance the spring sees; an infinite maxSpeed leaves
  // it unchanged.
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never pass the target; stopping exactly on it also stops the motion (also when deltaTime is 0).
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
  // Moves the target to its equivalent within half a turn of current, so the plain spring takes
  // the shorter way.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance scales with the larger magnitude. Its tiny floor lets 0 match 0 under the strict
  // comparison, yet 0 and 0.0000001 still differ.
  return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float value) {
  if (!std::isfinite(value)) {
    return value;
  }
  const float floored = std::floor(value);
  const float fraction = value - floored;
  if (fraction > 0.5f) {
    return floored + 1.0f;
  }
  if (fraction < 0.5f) {
    return floored;
  }
  // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  return std::fmod(floored, 2.0f) == 0.0f ? floored : floored + 1.0f;
}

int Mathf::RoundToInt(float value) { return SaturatedInt(Round(value)); }
int Mathf::FloorToInt(float value) { return SaturatedInt(std::floor(value)); }
int Mathf::CeilToInt(float value) { return SaturatedInt(std::ceil(value)); }

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 1) {
    return 1;
  }
  unsigned int power = 1;
  // 2^30 is the largest power of two an int can hold, so larger inputs also give 2^30 and the
  // shift ends there.
  while (power < static_cast<unsigned int>(value) && power < (1u << 30)) {
    power <<= 1;
  }
  return static_cast<int>(power);
}

int Mathf::ClosestPowerOfTwo(int value) {
  const int next = NextPowerOfTwo(value);
  // For 5 the candidates are 4 and 8, and 4 is nearer; 6 lies midway and gives 8. An exact power
  // is its own next and is returned unchanged.
  const int previous = next > 1 ? next >> 1 : 1;
  // Ties go up: a texture is better slightly too big than too small.
  return (value - previous) < (next - value) ? previous : next;
}

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    return 0.5f;
  }
  int xi = 0;
  int yi = 0;
  double xf = 0.0;
  double yf = 0.0;
  Cell(x, xi, xf);
  Cell(y, yi, yf);
  const double u = Fade(xf);
  const double v = Fade(yf);
  // Each corner of the cell hashes x first and then y, so both coordinates influence the chosen
  // direction.
  const int aa = Hash(Hash(xi) + yi);
  const int ab = Hash(Hash(xi) + yi + 1);
  const int ba = Hash(Hash(xi + 1) + yi);
  const int bb = Hash(Hash(xi + 1) + yi + 1);
  // Blends along x on the lower and upper edges, then along y. At whole coordinates the offsets
  // and weights are 0, so the result there is 0.5.
  const double bottom = Gradient(aa, xf, yf) + u * (Gradient(ba, xf - 1.0, yf) - Gradient(aa, xf, yf));
  const double top = Gradient(ab, xf, yf - 1.0) + u * (Gradient(bb, xf - 1.0, yf - 1.0) - Gradient(ab, xf, yf - 1.0));
  const double noise = bottom + v * (top - bottom);
  return Clamp01(static_cast<float>((noise + 1.0) * 0.5));
}

}  // namespace engine
