#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

// Column-major 4x4 matrix acting on column vectors: element (row, col) is m[col * 4 + row].
struct Matrix4x4 {
  float m[16] = {};

  static Matrix4x4 Zero() { return {}; }
  static Matrix4x4 Identity();
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 position);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);
  // OpenGL-style clip space: the camera looks down -z, depth maps to -1..1.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // The pose of an object at from whose +z looks at to (not a view matrix).
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  float operator()(int row, int column) const { return m[column * 4 + row]; }
  float& operator()(int row, int column) { return m[column * 4 + row]; }

  float Determinant() const;
  // A singular matrix has no inverse and gives the zero matrix.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  bool IsIdentity() const;

  Vector4 GetColumn(int index) const;
  void SetColumn(int index, Vector4 column);
  Vector4 GetRow(int index) const;
  void SetRow(int index, Vector4 row);

  // Full projective transform, dividing by w.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform (rotation, scale, translation) without the projective row.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Rotation and scale only.
  Vector3 MultiplyVector(Vector3 vector) const;

  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // Rotation of an affine TRS matrix, with the scale taken out.
  Quaternion Rotation() const;
  // Length of each axis column; a mirrored matrix reports positive scales.
  Vector3 LossyScale() const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
  friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

}  // namespace engine
