// Small vector, rotation, colour and matrix types for a 2D scene with 3D transforms.
#pragma once

#include <algorithm>
#include <cmath>

namespace sprout {

constexpr float kPi = 3.14159265358979f;
// 180 / pi, written out as a rounded literal.
constexpr float kRad2Deg = 57.29578f;
constexpr float kDeg2Rad = kPi / 180.0f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  Vec2& operator*=(float s) { return *this = *this * s; }
  // Exact comparison without tolerance; InputState relies on it to tell a finger at rest from one
  // that moved.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  Vec2 Normalized() const {
    float l = Length();
    // A vector of length 0.00001 or less gives zero instead of a division by near zero, so the
    // result is not always of unit length.
    return l > 1e-5f ? *this / l : Vec2{};
  }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Explicit, so a Vec2 does not become a Vec3 with z = 0 unnoticed.
  constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  Vec3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const {
    float l = Length();
    return l > 1e-5f ? *this / l : Vec3{};
  }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Multiplies component by component: (2, 3, 1) and (4, 5, 1) give (8, 15, 1).
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float Distance(Vec3 a, Vec3 b) {
  return (a - b).Length();
}
inline float Distance(Vec2 a, Vec2 b) {
  return (a - b).Length();
}
// The order matters: x cross y is +z, y cross x is -z.
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Clamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}
// `t` is held to 0..1, so Lerp(10, 20, 1.5) is 20, where LerpUnclamped gives 25.
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
// Moves `current` towards `target` by at most `maxDelta`.
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float l = d.Length();
  // Returning the target itself ends the movement on the exact value, with no overshoot. The
  // second test keeps the division below from a near-zero length when maxDelta is zero or
  // negative. A step of 3 from x = 0 towards x = 10 gives 3.
  if (l <= maxDelta || l < 1e-7f) return target;
  return current + d / l * maxDelta;
}

// Unit quaternion rotation.
struct Quat {
  // The default is the identity rotation, not all zeros.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quat&) const = default;
  static constexpr Quat Identity() { return {}; }
  // Rotation by Euler angles in degrees, applied z, then x, then y (the usual engine order).
  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
  // The axis need not have unit length, as it is normalised first, but it must not be zero: that
  // would leave no axis to turn about.
  static Quat AngleAxis(float degrees, Vec3 axis);
  Vec3 EulerAngles() const;  // degrees in [0, 360)
  // Negating the vector part inverts only a unit quaternion; normalise any other first.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat operator*(const Quat& o) const;
  Vec3 Rotate(Vec3 v) const;
  Quat Normalized() const;
};
// Normalised linear interpolation, taking the short way round.
Quat Nlerp(Quat a, Quat b, float t);

struct Color {
  // The default is opaque white, which leaves a colour unchanged when multiplied with it.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Takes 0xRRGGBB and ignores higher bits; alpha is passed separately. 0xff8000 gives red 1,
  // green 128 / 255 (about 0.502) and blue 0.
  static constexpr Color Rgb(unsigned hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
            static_cast<float>((hex >> 8) & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f,
            alpha};
  }
};
inline Color Lerp(Color a, Color b, float t) {
  // Clamped once for all four channels; alpha is blended like the others.
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr bool Contains(Vec2 p) const {
    // All four edges are inside, so a point on the edge shared by two adjoining rectangles is in
    // both. A negative width or height contains nothing.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

// Column-major affine 4x4 matrix; only translation, rotation and scale are composed.
struct Mat4 {
  // Starts as the identity. Elements 0 to 2, 4 to 6 and 8 to 10 are the three axis columns, and 12
  // to 14 the translation.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
  // a * b applies b first, so a child's local matrix goes on the right of its parent's.
  Mat4 operator*(const Mat4& o) const;
  // Assumes the bottom row is 0, 0, 0, 1: it is not read, and there is no division by w.
  Vec3 MultiplyPoint(Vec3 p) const;
  Vec3 MultiplyVector(Vec3 v) const;
  Mat4 Inverse() const;  // general affine inverse
  Vec3 Translation() const { return {m[12], m[13], m[14]}; }
};

}  // namespace sprout
