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
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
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
    /// The shortest rotation that turns the direction from onto the direction to; the identity when
    /// either is zero. Opposite directions turn half a circle about an axis square to from.
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        const float lengths = from.Magnitude() * to.Magnitude();
        if (lengths == 0) return Identity();
        const float cosine = Vector3::Dot(from, to) / lengths;
        if (cosine <= -1 + 1e-6f) {
            Vector3 axis = Vector3::Cross({1, 0, 0}, from);
            if (axis.Magnitude() < 1e-6f * from.Magnitude()) axis = Vector3::Cross({0, 1, 0}, from);
            axis = axis * (1 / axis.Magnitude());
            return {axis.x, axis.y, axis.z, 0};
        }
        // Half the angle: the axis scaled by the product of the lengths, w by that product plus the dot.
        const Vector3 axis = Vector3::Cross(from, to);
        Quaternion turn{axis.x, axis.y, axis.z, lengths + Vector3::Dot(from, to)};
        const float norm = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z + turn.w * turn.w);
        return {turn.x / norm, turn.y / norm, turn.z / norm, turn.w / norm};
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
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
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
