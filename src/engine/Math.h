#pragma once
// Plain value types of the scene: vectors, rotations and colours.

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2, Vector2) = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vector3, Vector3) = default;
    /// Component-wise product and quotient, as scales combine.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Divide(Vector3 a, Vector3 b) {
        auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
        return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
    }
    static Vector3 One() { return {1, 1, 1}; }
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion Identity() { return {}; }
    /// Rotation about the z axis by an angle in degrees (the only axis 2D screens turn about).
    static Quaternion FromEulerZ(float degrees) {
        const float half = degrees * 0.5f * static_cast<float>(M_PI) / 180.0f;
        return {0, 0, std::sin(half), std::cos(half)};
    }
    /// The z angle in degrees, in [0, 360).
    float EulerZ() const {
        float degrees = std::atan2(2 * (w * z + x * y), 1 - 2 * (y * y + z * z)) * 180.0f / static_cast<float>(M_PI);
        return degrees < 0 ? degrees + 360.0f : degrees;
    }
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        auto cross = [](Vector3 a, Vector3 b) {
            return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        };
        const Vector3 t = cross(u, v) * 2.0f;
        return v + t * q.w + cross(u, t);
    }
    friend bool operator==(Quaternion, Quaternion) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    friend bool operator==(Color, Color) = default;
};

}  // namespace engine
