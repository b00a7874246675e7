/*
 * Answers containment, overlap and first-hit queries by reducing shapes to outline segments plus a
 * radius. Contains and Overlaps compare the distance between the bare outlines with the radii.
 * SegmentEntry first asks Contains about the start, then looks for the earliest crossing, so the
 * hit helpers can take the start to be outside.
 */
#include "engine/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// World units are screen pixels or similar; this absorbs rounding on outlines, not real gaps.
constexpr float Tolerance = 1e-4f;

// Positive when b points counter-clockwise of a with y up, zero when they are parallel.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }

float PointSegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = Dot(ab, ab);
    // A segment of no length, as circles yield, would divide by zero, so t is 0 there. Clamping
    // picks an end when p projects beyond it: p (5,4) against (0,0)–(2,0) gives 2.5, clamped to 1,
    // and distance 5.
    const float t = lengthSquared == 0 ? 0 : std::clamp(Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
    return Length(p - (a + ab * t));
}

float SegmentSegmentDistance(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // Zero is returned only for a proper crossing, where each segment's ends lie strictly on
    // opposite sides of the other. Touching and collinear cases have a zero product and fall
    // through to the end distances.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    return std::min({PointSegmentDistance(a, c, d), PointSegmentDistance(b, c, d), PointSegmentDistance(c, a, b),
                     PointSegmentDistance(d, a, b)});
}

/// The segments of the shape's outline; a circle is its centre, a segment of no length.
template <typename Visit>
void ForEachSegment(const Shape2D& shape, Visit&& visit) {
    const auto& p = shape.points;
    if (p.empty()) return;
    if (p.size() == 1 || shape.kind == Shape2D::Kind::Circle) {
        visit(p[0], p[0]);
        return;
    }
    for (std::size_t i = 0; i + 1 < p.size(); ++i) visit(p[i], p[i + 1]);
    // Only polygons are closed; with two points the closing edge would repeat the first.
    if (shape.kind == Shape2D::Kind::Polygon && p.size() > 2) visit(p.back(), p.front());
}

/// Even-odd test of the inside of a polygon (the outline itself is left to the distance tests).
bool InsidePolygon(const Shape2D& shape, Vector2 point) {
    if (shape.kind != Shape2D::Kind::Polygon || shape.points.size() < 3) return false;
    bool inside = false;
    const auto& p = shape.points;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // The strict comparison on both ends counts a vertex level with the point once, and skips
        // horizontal edges, so the division below never has a zero divisor.
        if ((p[i].y > point.y) != (p[j].y > point.y) &&
            point.x < (p[j].x - p[i].x) * (point.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            inside = !inside;
    }
    return inside;
}

/// Distance between the shapes' point sets without their radii: 0 when they touch or one holds the other.
float Distance(const Shape2D& a, const Shape2D& b) {
    if (a.points.empty() || b.points.empty()) return std::numeric_limits<float>::infinity();
    // One point of each is enough: if the outlines do not cross, a shape is wholly inside the
    // other or wholly outside, and crossings are found below.
    if (InsidePolygon(a, b.points[0]) || InsidePolygon(b, a.points[0])) return 0;
    float best = std::numeric_limits<float>::infinity();
    ForEachSegment(a, [&](Vector2 p, Vector2 q) {
        ForEachSegment(b, [&](Vector2 r, Vector2 s) { best = std::min(best, SegmentSegmentDistance(p, q, r, s)); });
    });
    return best;
}

float RadiusOf(const Shape2D& shape) { return shape.kind == Shape2D::Kind::Circle ? shape.radius : 0; }

/// Where start + t·(end − start) first meets the segment a–b, t in [0, 1].
std::optional<float> SegmentHit(Vector2 start, Vector2 end, Vector2 a, Vector2 b) {
    const Vector2 r = end - start, s = b - a, toA = a - start;
    const float denominator = Cross(r, s);
    const float rr = Dot(r, r);
    // The cross product scales with both lengths, so the limit scales with the squared lengths. A
    // segment of no length also lands here.
    if (std::abs(denominator) <= std::numeric_limits<float>::epsilon() * std::max(rr, Dot(s, s))) {
        // Parallel: only a collinear overlap counts, entered at its nearest end.
        if (rr == 0 || std::abs(Cross(toA, r)) > Tolerance * std::sqrt(rr)) return std::nullopt;
        const float ta = Dot(toA, r) / rr, tb = Dot(b - start, r) / rr;
        // Values of 0.8 and 0.4 enter at 0.4; -0.2 and 0.3 enter at 0; 1.2 and 1.5 lie past the
        // end and miss.
        const float first = std::max(0.0f, std::min(ta, tb));
        if (first > std::min(1.0f, std::max(ta, tb))) return std::nullopt;
        return first;
    }
    const float t = Cross(toA, s) / denominator;
    const float u = Cross(toA, r) / denominator;
    // The slack on u keeps a path through a corner from slipping between two edges; t stays
    // strict.
    if (t < 0 || t > 1 || u < -Tolerance || u > 1 + Tolerance) return std::nullopt;
    return t;
}

std::optional<float> CircleHit(Vector2 start, Vector2 end, Vector2 centre, float radius) {
    const Vector2 d = end - start, f = start - centre;
    const float a = Dot(d, d), b = 2 * Dot(f, d), c = Dot(f, f) - radius * radius;
    const float discriminant = b * b - 4 * a * c;
    if (a == 0 || discriminant < 0) return std::nullopt;
    // The smaller root is the entry, the larger the exit. From (0,0) to (10,0) with centre (5,0)
    // and radius 2, this is (100 - 40) / 200 = 0.3.
    const float t = (-b - std::sqrt(discriminant)) / (2 * a);
    if (t < 0 || t > 1) return std::nullopt;
    return t;
}

}  // namespace

bool Shape2D::Contains(Vector2 point) const {
    // A circle of radius 0 stands for the point, so points on the outline count as contained.
    const Shape2D probe{Kind::Circle, {point}, 0};
    return Distance(*this, probe) <= RadiusOf(*this) + Tolerance;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    return Distance(*this, other) <= RadiusOf(*this) + RadiusOf(other) + Tolerance;
}

std::optional<float> Shape2D::SegmentEntry(Vector2 start, Vector2 end) const {
    // Must precede the read of points[0] below.
    if (points.empty()) return std::nullopt;
    if (Contains(start)) return 0.0f;
    if (kind == Kind::Circle) return CircleHit(start, end, points[0], radius);
    std::optional<float> first;
    ForEachSegment(*this, [&](Vector2 a, Vector2 b) {
        if (auto t = SegmentHit(start, end, a, b); t && (!first || *t < *first)) first = t;
    });
    return first;
}

}  // namespace engine
