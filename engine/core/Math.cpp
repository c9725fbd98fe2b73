#include "engine/core/Math.h"

namespace engine {

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
  Vec3 a = axis.Normalized();
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Quat Quat::Euler(Vec3 d) {
  // z first, then x, then y: q = qy * qx * qz
  return AxisAngle({0, 1, 0}, d.y) * AxisAngle({1, 0, 0}, d.x) * AxisAngle({0, 0, 1}, d.z);
}

Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Vec3 Quat::EulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  const float m02 = 2 * (x * z + w * y);
  const float m10 = 2 * (x * y + w * z);
  const float m11 = 1 - 2 * (x * x + z * z);
  const float m12 = 2 * (y * z - w * x);
  const float m22 = 1 - 2 * (x * x + y * y);
  const float m00 = 1 - 2 * (y * y + z * z);
  const float m20 = 2 * (x * z - w * y);
  float ex, ey, ez;
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  ex = std::asin(sx);
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  auto clean = [](float deg) {
    float r = Repeat360(deg);
    if (std::fabs(r - 360.0f) < 1e-3f || std::fabs(r) < 1e-4f) r = 0;
    return r;
  };
  return {clean(ex * kRad2Deg), clean(ey * kRad2Deg), clean(ez * kRad2Deg)};
}

Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
  Mat4 r;
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.m[0] = (1 - 2 * (yy + zz)) * s.x;
  r.m[1] = (2 * (xy + wz)) * s.x;
  r.m[2] = (2 * (xz - wy)) * s.x;
  r.m[3] = 0;
  r.m[4] = (2 * (xy - wz)) * s.y;
  r.m[5] = (1 - 2 * (xx + zz)) * s.y;
  r.m[6] = (2 * (yz + wx)) * s.y;
  r.m[7] = 0;
  r.m[8] = (2 * (xz + wy)) * s.z;
  r.m[9] = (2 * (yz - wx)) * s.z;
  r.m[10] = (1 - 2 * (xx + yy)) * s.z;
  r.m[11] = 0;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  r.m[15] = 1;
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = s;
    }
  return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

namespace {

// Replaces an axis of an affine matrix that was squashed to nothing (a scale of 0 on it) by a unit
// axis square to the others, so that the matrix can be inverted: points of the squashed plane map
// back to the same local x and y, and the lost axis gets a stand-in that the matrix flattens again.
// A 2D object scaled (1, 1, 0) places its children as if its z scale were 1.
void RepairSquashedAxes(float (&col)[3][3]) {
  auto len = [](const float* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); };
  constexpr float kTiny = 1e-6f;
  for (int k = 0; k < 3; ++k) {
    if (len(col[k]) > kTiny) continue;
    const float* a = col[(k + 1) % 3];
    const float* b = col[(k + 2) % 3];
    Vec3 n = Vec3::Cross({a[0], a[1], a[2]}, {b[0], b[1], b[2]});
    if (n.Length() <= kTiny) {
      // Another axis is gone too: the world axis of the same name, made square to what is left.
      n = {k == 0 ? 1.0f : 0.0f, k == 1 ? 1.0f : 0.0f, k == 2 ? 1.0f : 0.0f};
      const float* other = len(a) > kTiny ? a : len(b) > kTiny ? b : nullptr;
      if (other) {
        const Vec3 o = Vec3{other[0], other[1], other[2]}.Normalized();
        if (std::fabs(Vec3::Dot(n, o)) > 0.9f) n = std::fabs(o.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
        n = n - o * Vec3::Dot(n, o);
      }
    }
    n = n.Normalized();
    col[k][0] = n.x;
    col[k][1] = n.y;
    col[k][2] = n.z;
  }
}

}  // namespace

Mat4 Mat4::InverseAffine() const {
  float col[3][3] = {{m[0], m[1], m[2]}, {m[4], m[5], m[6]}, {m[8], m[9], m[10]}};
  RepairSquashedAxes(col);
  const float a = col[0][0], b = col[1][0], c = col[2][0];
  const float d = col[0][1], e = col[1][1], f = col[2][1];
  const float g = col[0][2], h = col[1][2], i = col[2][2];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  if (std::fabs(det) < 1e-12f) {
    // Axes that lie in one plane without being squashed (a shear): undo the translation only.
    Mat4 r;
    r.m[12] = -m[12];
    r.m[13] = -m[13];
    r.m[14] = -m[14];
    return r;
  }
  const float inv = 1.0f / det;
  Mat4 r;
  r.m[0] = A * inv;
  r.m[1] = B * inv;
  r.m[2] = C * inv;
  r.m[4] = -(b * i - c * h) * inv;
  r.m[5] = (a * i - c * g) * inv;
  r.m[6] = -(a * h - b * g) * inv;
  r.m[8] = (b * f - c * e) * inv;
  r.m[9] = -(a * f - c * d) * inv;
  r.m[10] = (a * e - b * d) * inv;
  const Vec3 t{m[12], m[13], m[14]};
  const Vec3 it = r.MultiplyVector(t);
  r.m[12] = -it.x;
  r.m[13] = -it.y;
  r.m[14] = -it.z;
  return r;
}

}  // namespace engine
