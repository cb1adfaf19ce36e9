/*
 * Builds 4x4 float transforms, inverts and transposes them, and applies them to points and
 * directions. Elements are stored column after column, so a translation sits in m[12] to m[14] and
 * the bottom row is m[3], m[7], m[11] and m[15]. Translate, Rotate, Scale and LookAt all go
 * through TRS, while Perspective and Ortho fill their elements directly. In a product the
 * right-hand factor acts on a point first. Results are returned by value; SetColumn and SetRow are
 * the functions here that change a matrix in place.
 */
#include "engine/core/Matrix4x4.h"

#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// Guards the row and column accessors, which call it before touching m. The element operator (row,
// column) makes no such check, so loops that use it must stay within 0..3 themselves.
void CheckIndex(int index) {
  if (index < 0 || index > 3) {
    throw std::out_of_range("Invalid Matrix4x4 row or column index");
  }
}

}  // namespace

Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 result;
  result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1.0f;
  return result;
}

// Scales first, then rotates, then translates. Each of the first three columns is a rotated axis
// times one scale factor, so scale.x touches only m[0] to m[2]. A turn of 90 degrees about y with
// scale.x = 2 gives the first column (0, 0, -2).
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // The products below form a pure rotation only for a unit quaternion; another length would leak
  // into the scale. A zero quaternion becomes identity here.
  const Quaternion q = rotation.Normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 result;
  result.m[0] = (1.0f - 2.0f * (yy + zz)) * scale.x;
  result.m[1] = 2.0f * (xy + wz) * scale.x;
  result.m[2] = 2.0f * (xz - wy) * scale.x;
  result.m[4] = 2.0f * (xy - wz) * scale.y;
  result.m[5] = (1.0f - 2.0f * (xx + zz)) * scale.y;
  result.m[6] = 2.0f * (yz + wx) * scale.y;
  result.m[8] = 2.0f * (xz + wy) * scale.z;
  result.m[9] = 2.0f * (yz - wx) * scale.z;
  result.m[10] = (1.0f - 2.0f * (xx + yy)) * scale.z;
  result.m[12] = position.x;
  result.m[13] = position.y;
  result.m[14] = position.z;
  // m[3], m[7] and m[11] keep their initial 0, so the bottom row is (0, 0, 0, 1) and w passes
  // through unchanged.
  result.m[15] = 1.0f;
  return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 position) { return TRS(position, Quaternion::Identity(), Vector3::One()); }
Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) { return TRS(Vector3::Zero(), rotation, Vector3::One()); }
Matrix4x4 Matrix4x4::Scale(Vector3 scale) { return TRS(Vector3::Zero(), Quaternion::Identity(), scale); }

// The fov is the full vertical angle; aspect is width over height and narrows x alone. aspect must
// not be zero and zNear must differ from zFar, as both are divided by. With zNear 1 and zFar 3,
// row 2 holds -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 result;
  result(0, 0) = f / aspect;
  result(1, 1) = f;
  result(2, 2) = (zFar + zNear) / (zNear - zFar);
  result(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  // Copies -z into w, so the later divide by w shrinks distant points. Element (3, 3) has to stay
  // 0 for this, which is why the matrix starts from zero and not from Identity.
  result(3, 2) = -1.0f;
  return result;
}

// Maps the box linearly onto -1..1 on each axis, with w left at 1. For left 0 and right 800, x is
// scaled by 2 / 800 and shifted by -1, so 0 lands on -1 and 800 on 1. Opposite bounds must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 result = Identity();
  result(0, 0) = 2.0f / (right - left);
  result(1, 1) = 2.0f / (top - bottom);
  result(2, 2) = -2.0f / (zFar - zNear);
  result(0, 3) = -(right + left) / (right - left);
  result(1, 3) = -(top + bottom) / (top - bottom);
  result(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return result;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  // When from equals to, the direction is zero and LookRotation returns identity, leaving a plain
  // translation.
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

// Laplace expansion over row pairs: s0..s5 are the 2x2 minors of rows 0 and 1, c0..c5 those of
// rows 2 and 3. Each s is multiplied by the c that uses the other two columns, such as s0 (columns
// 0, 1) with c5 (columns 2, 3). The signs in the sum belong to this exact pairing.
float Matrix4x4::Determinant() const {
  const Matrix4x4& a = *this;
  const float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  const float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  const float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  const float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  const float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  const float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  const float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  const float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  const float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  const float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  const float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  const float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Cofactor expansion by 2x2 sub-determinants, in double so near-singular poses keep their precision.
  double a[4][4];
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      a[row][column] = (*this)(row, column);
    }
  }
  const double s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
  const double s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
  const double s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
  const double s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
  const double s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
  const double s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
  const double c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
  const double c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
  const double c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
  const double c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
  const double c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
  const double c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
  const double determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // Only an exact zero counts as singular, so a tiny determinant is still inverted. The finite
  // test catches NaN or infinite elements before they spread through the result.
  if (determinant == 0.0 || !std::isfinite(determinant)) {
    return Zero();
  }
  const double inv = 1.0 / determinant;
  double b[4][4];
  // b is the transposed cofactor matrix over the determinant. Its first two columns use the c
  // minors and its last two the s minors. For Scale(2, 4, 5) the determinant is 40 and c5 is 5, so
  // b[0][0] = 4 * 5 / 40 = 0.5.
  b[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * inv;
  b[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * inv;
  b[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * inv;
  b[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * inv;
  b[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * inv;
  b[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * inv;
  b[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * inv;
  b[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * inv;
  b[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * inv;
  b[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * inv;
  b[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * inv;
  b[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * inv;
  b[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * inv;
  b[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * inv;
  b[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * inv;
  b[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * inv;
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      result(row, column) = static_cast<float>(b[row][column]);
    }
  }
  return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      result(column, row) = (*this)(row, column);
    }
  }
  return result;
}

// Exact comparison without tolerance: a matrix multiplied by its computed inverse may miss by
// rounding and give false.
bool Matrix4x4::IsIdentity() const {
  const Matrix4x4 identity = Identity();
  for (int i = 0; i < 16; ++i) {
    if (m[i] != identity.m[i]) {
      return false;
    }
  }
  return true;
}

Vector4 Matrix4x4::GetColumn(int index) const {
  CheckIndex(index);
  return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
  // Checked before the first write, so a bad index leaves the matrix unchanged.
  CheckIndex(index);
  m[index * 4] = column.x;
  m[index * 4 + 1] = column.y;
  m[index * 4 + 2] = column.z;
  m[index * 4 + 3] = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
  CheckIndex(index);
  // Elements of one row lie four floats apart; row 1 is m[1], m[5], m[9], m[13].
  return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetRow(int index, Vector4 row) {
  CheckIndex(index);
  m[index] = row.x;
  m[4 + index] = row.y;
  m[8 + index] = row.z;
  m[12 + index] = row.w;
}

// The divide matters for matrices such as Perspective, where w is -z: at 90 degrees and aspect 1,
// a point with x = 2, z = -4 gets x = 2 / 4 = 0.5. For a bottom row of (0, 0, 0, 1) w is 1 and
// MultiplyPoint3x4 gives the same point with less work. w must not come out as zero.
Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  const Vector4 result = *this * Vector4(point.x, point.y, point.z, 1.0f);
  const float inverseW = 1.0f / result.w;
  return {result.x * inverseW, result.y * inverseW, result.z * inverseW};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * point.x + a(0, 1) * point.y + a(0, 2) * point.z + a(0, 3),
          a(1, 0) * point.x + a(1, 1) * point.y + a(1, 2) * point.z + a(1, 3),
          a(2, 0) * point.x + a(2, 1) * point.y + a(2, 2) * point.z + a(2, 3)};
}

// Leaves out column 3, so directions and offsets are not moved by the translation.
Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * vector.x + a(0, 1) * vector.y + a(0, 2) * vector.z,
          a(1, 0) * vector.x + a(1, 1) * vector.y + a(1, 2) * vector.z,
          a(2, 0) * vector.x + a(2, 1) * vector.y + a(2, 2) * vector.z};
}

// Reads only the z and y columns; LookRotation normalises them and rebuilds x by cross product, so
// a mirrored x axis does not show in the result. A zero z column gives identity.
Quaternion Matrix4x4::Rotation() const {
  const Vector3 forward(m[8], m[9], m[10]);
  const Vector3 up(m[4], m[5], m[6]);
  return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::LossyScale() const {
  return {Vector3(m[0], m[1], m[2]).Magnitude(), Vector3(m[4], m[5], m[6]).Magnitude(),
          Vector3(m[8], m[9], m[10]).Magnitude()};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // A column of the result at a time, its four rows side by side: each element still sums 0 + a0*b0 + ... + a3*b3
  // in that order, so the result is the same to the bit as element by element (every transform's world matrix is
  // one of these).
  using Lane4 = float __attribute__((vector_size(16)));
  Lane4 columns[4];
  // Copied into aligned vectors because m is a plain float array without a promise of 16-byte
  // alignment. Each lane vector then holds one column of a, and a result column is their sum
  // weighted by the matching column of b.
  std::memcpy(columns, a.m, sizeof columns);
  Matrix4x4 result;
  for (int column = 0; column < 4; ++column) {
    const float* bc = b.m + column * 4;
    Lane4 sum = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int k = 0; k < 4; ++k) sum += columns[k] * bc[k];
    std::memcpy(result.m + column * 4, &sum, sizeof sum);
  }
  return result;
}

// v.w decides whether translation applies: 1 moves the vector by column 3, 0 ignores it.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

// Exact element comparison, unlike the tolerant one for quaternions; a matrix holding NaN is
// unequal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i) {
    if (a.m[i] != b.m[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace engine
