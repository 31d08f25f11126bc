/*
 * Models how colours look under each kind of colour vision and measures how far apart two colours
 * are. Simulate decodes sRGB to linear light with ToLinear, applies a per-sight 3×3 matrix or
 * takes the luminance, and re-encodes with ToSrgb. ToLab feeds DeltaE2000 for perceptual distance,
 * and ContrastRatio is built on Luminance. Every function is a pure inline function with no shared
 * state, so calls can come in any order.
 */
#pragma once
// Colour as players with different colour vision see it: simulation of full
// protanopia, deuteranopia and tritanopia (Machado, Oliveira and Fernandes
// 2009, severity 1.0, applied in linear RGB), greyscale by relative
// luminance, CIEDE2000 colour difference and the WCAG contrast ratio.
// Written out here so that the checks do not depend on the drawing code.
#include <algorithm>
#include <array>
#include <cmath>

namespace vision {

struct Rgb8 {
  double r, g, b;  // 0..255, sRGB
};

enum class Sight { Normal, Protanopia, Deuteranopia, Tritanopia, Greyscale };
inline constexpr Sight kSights[] = {Sight::Normal, Sight::Protanopia, Sight::Deuteranopia, Sight::Tritanopia,
                                    Sight::Greyscale};
inline const char* SightName(Sight s) {
  switch (s) {
    case Sight::Normal: return "normal";
    case Sight::Protanopia: return "protanopia";
    case Sight::Deuteranopia: return "deuteranopia";
    case Sight::Tritanopia: return "tritanopia";
    case Sight::Greyscale: return "greyscale";
  }
  return "";
}

// Decodes one sRGB channel in 0..255 to linear light in 0..1. At or below 0.04045 it uses the
// linear segment, so 10 gives 0.0392/12.92 ≈ 0.00304; 255 gives exactly 1.
inline double ToLinear(double v) {
  const double x = v / 255.0;
  return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
}
// Clamps before encoding, so matrix results below 0 or above 1 still come back inside 0..255.
inline double ToSrgb(double linear) {
  const double c = std::clamp(linear, 0.0, 1.0);
  return 255.0 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

// The weights sum to 1, so white gives 1.0 and black gives 0.
inline double Luminance(Rgb8 c) {
  return 0.2126 * ToLinear(c.r) + 0.7152 * ToLinear(c.g) + 0.0722 * ToLinear(c.b);
}

// Normal returns the input unchanged. Greyscale sets all three channels to the re-encoded
// luminance, so the grey keeps the colour's luminance.
inline Rgb8 Simulate(Rgb8 c, Sight sight) {
  using Matrix = std::array<std::array<double, 3>, 3>;
  static constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                          {0.114503, 0.786281, 0.099216},
                                          {-0.003882, -0.048116, 1.051998}}};
  static constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                            {0.280085, 0.672501, 0.047413},
                                            {-0.011820, 0.042940, 0.968881}}};
  static constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                          {-0.078411, 0.930809, 0.147602},
                                          {0.004733, 0.691367, 0.303900}}};
  const Matrix* m = nullptr;
  switch (sight) {
    case Sight::Normal: return c;
    case Sight::Greyscale: {
      const double g = ToSrgb(Luminance(c));
      return {g, g, g};
    }
    case Sight::Protanopia: m = &kProtanopia; break;
    case Sight::Deuteranopia: m = &kDeuteranopia; break;
    case Sight::Tritanopia: m = &kTritanopia; break;
  }
  const double in[3] = {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
  double out[3];
  // Each matrix row is a dot product in linear light. Every row sums to about 1, so greys map to
  // themselves.
  for (int i = 0; i < 3; ++i) out[i] = ToSrgb((*m)[i][0] * in[0] + (*m)[i][1] * in[1] + (*m)[i][2] * in[2]);
  return {out[0], out[1], out[2]};
}

struct Lab {
  double L, a, b;
};

// CIELAB under D65.
inline Lab ToLab(Rgb8 c) {
  const double r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
  // Dividing by the D65 white's X and Z gives x = y = z = 1 for white, hence L = 100 and a = b =
  // 0.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  // Uses the cube root above 216/24389 and a straight line below it, so near-black values stay
  // finite.
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  const double fx = f(x), fy = f(y), fz = f(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIEDE2000 with kL = kC = kH = 1.
inline double DeltaE2000(Lab p, Lab q) {
  constexpr double kPi = 3.14159265358979323846;
  auto rad = [](double deg) { return deg * kPi / 180.0; };
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cMean = (c1 + c2) / 2;
  const double c7 = std::pow(cMean, 7);
  // Stretches a for low-chroma pairs. At cMean = 25 the root is √0.5, so g ≈ 0.146, and g tends to
  // 0 as chroma grows.
  const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    // An achromatic colour gets hue 0 so that atan2 is never asked for a direction.
    if (a == 0 && b == 0) return 0.0;
    const double h = std::atan2(b, a) * 180.0 / 3.14159265358979323846;
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  const double dL = q.L - p.L, dC = c2p - c1p;
  double dh = 0;
  // The hue difference counts only when both colours have chroma. It is wrapped into -180..180, so
  // h1 = 350 and h2 = 10 give -340 + 360 = 20.
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
  const double lMean = (p.L + q.L) / 2, cpMean = (c1p + c2p) / 2;
  double hMean = h1 + h2;
  // If one colour is achromatic, the sum is just the other colour's hue. Across the wrap, 350 and
  // 10 sum to 360, so the mean is (360 - 360)/2 = 0.
  if (c1p * c2p != 0) {
    if (std::abs(h1 - h2) <= 180) hMean = (h1 + h2) / 2;
    else hMean = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                   0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cp7 = std::pow(cpMean, 7);
  const double rC = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
  const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
  // The rotation term matters only near a mean hue of 275°, where dTheta peaks at 30.
  const double rT = -std::sin(rad(2 * dTheta)) * rC;
  return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

inline double DeltaE2000(Rgb8 first, Rgb8 second) { return DeltaE2000(ToLab(first), ToLab(second)); }

inline double ContrastRatio(Rgb8 first, Rgb8 second) {
  const double a = Luminance(first), b = Luminance(second);
  // The ratio runs from 1 for equal luminance to 21 for white against black, since 1.05/0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace vision
