/*
 * Checks the 4x4 matrix by reaching the same answer along two routes: composed transforms are
 * compared with quaternion arithmetic and with a product of three matrices, and inverses are
 * multiplied back to the identity. The kPoses table feeds several tests, so a pose added there
 * also goes through products, inversion and decomposition. Results that involve trigonometry are
 * compared with a tolerance, while the storage layout is checked exactly and products bit for bit.
 */
#include "engine/core/Matrix4x4.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// The tolerance is absolute: at coordinates near 200, floats lie about 1.5e-5 apart, so the
// default leaves roughly six steps for rounding.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNearIdentity(const Matrix4x4& m, float tolerance = 1e-5f) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      EXPECT_NEAR(m(row, column), row == column ? 1.0f : 0.0f, tolerance) << row << "," << column;
    }
  }
}

// The angles are in degrees. Scales must stay positive: a zero makes the matrix singular and fails
// the inverse test, and flipping two axes gives the same matrix as a half turn, so decomposition
// could not return the original scale.
struct Pose {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

const Pose kPoses[] = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                       {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
                       {{-5, 0.5f, 12}, {30, -45, 170}, {0.5f, 3, 1.25f}},
                       {{100, -200, 50}, {-80, 10, 5}, {1, 1, 4}}};

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
  for (const Pose& pose : kPoses) {
    const Quaternion rotation = Quaternion::Euler(pose.euler);
    const Matrix4x4 m = Matrix4x4::TRS(pose.position, rotation, pose.scale);
    for (const Vector3& p : points) {
      // For the second pose and the point (1, 0, 0): scaling gives (2, 0, 0), 90 degrees about y
      // turns that to (0, 0, -2), and adding the position gives (1, 2, 1).
      const Vector3 expected = pose.position + rotation * Vector3::Scale(pose.scale, p);
      ExpectNear(m.MultiplyPoint3x4(p), expected);
      ExpectNear(m.MultiplyPoint(p), expected);
      // A vector is a direction, so it is scaled and rotated but not moved.
      ExpectNear(m.MultiplyVector(p), rotation * Vector3::Scale(pose.scale, p));
    }
    // The same as composing the three separate matrices.
    const Matrix4x4 composed =
        Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(pose.scale);
    for (int i = 0; i < 16; ++i) {
      EXPECT_NEAR(composed.m[i], m.m[i], 1e-4f);
    }
  }
}

// Every world matrix is a product: it must round exactly as the sum 0 + a0*b0 + a1*b1 + a2*b2 + a3*b3 in that
// order, element by element, signed zeros and large magnitudes included (the render and physics caches compare
// them to the bit).
TEST(Matrix4x4, ProductRoundsAsTheOrderedSumOfEachElement) {
  // These values make the order and kind of the arithmetic visible: 1e30 times -1e30 leaves the
  // float range and becomes minus infinity, and mixed magnitudes lose different digits when added
  // in another order.
  Matrix4x4 awkward;
  const float values[16] = {-0.0f, 1e30f, -1e30f, 3.0f, 1e-30f, -0.0f, 0.1f, 7.0f,
                            -2.5f, 1e30f, 0.3f, -0.0f, 1.0f, -1e-7f, 5e7f, 1.0f};
  for (int i = 0; i < 16; ++i) awkward.m[i] = values[i];
  Matrix4x4 negativeZeros;
  for (float& v : negativeZeros.m) v = -0.0f;
  std::vector<Matrix4x4> samples = {awkward, negativeZeros, Matrix4x4::Identity()};
  for (const Pose& p : kPoses) samples.push_back(Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale));
  for (const Matrix4x4& a : samples) {
    for (const Matrix4x4& b : samples) {
      const Matrix4x4 product = a * b;
      for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
          // The starting zero matters. In negativeZeros times the identity each term is -0, and
          // their sum alone would be -0, but added to +0 it becomes +0.
          float sum = 0.0f;
          for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
          // Comparing bits tells -0 from +0, which == treats as equal.
          EXPECT_EQ(std::bit_cast<uint32_t>(product(row, column)), std::bit_cast<uint32_t>(sum)) << row << "," << column;
        }
      }
    }
  }
}

TEST(Matrix4x4, IsColumnMajorWithRowColumnAccess) {
  // Element (row, column) is stored at row + 4 * column, so the translation in column 3 fills
  // indices 12 to 14.
  const Matrix4x4 m = Matrix4x4::Translate(Vector3(7, 8, 9));
  EXPECT_EQ(m.m[12], 7.0f);
  EXPECT_EQ(m.m[13], 8.0f);
  EXPECT_EQ(m.m[14], 9.0f);
  EXPECT_EQ(m(0, 3), 7.0f);
  EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
  EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 7));
  Matrix4x4 edited = Matrix4x4::Identity();
  edited.SetColumn(3, Vector4(1, 2, 3, 1));
  EXPECT_EQ(edited.GetPosition(), Vector3(1, 2, 3));
  // Row 1 crosses column 3, so this replaces the y translation of 2 set above with 5.
  edited.SetRow(1, Vector4(0, 2, 0, 5));
  EXPECT_EQ(edited(1, 1), 2.0f);
  EXPECT_EQ(edited(1, 3), 5.0f);
  EXPECT_THROW(edited.GetColumn(4), std::out_of_range);
  EXPECT_EQ(m.Transpose()(3, 0), 7.0f);
}

TEST(Matrix4x4, InverseUndoesTrs) {
  for (const Pose& pose : kPoses) {
    const Matrix4x4 m = Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.euler), pose.scale);
    const Matrix4x4 inverse = m.Inverse();
    ExpectNearIdentity(m * inverse, 1e-4f);
    ExpectNearIdentity(inverse * m, 1e-4f);
    ExpectNear(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(Vector3(3, -1, 2))), Vector3(3, -1, 2), 1e-3f);
  }
  // A projection has a bottom row other than (0, 0, 0, 1), so a shortcut that inverts only
  // rotation, scale and translation would fail here.
  const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
  ExpectNearIdentity(projection * projection.Inverse(), 1e-4f);
}

TEST(Matrix4x4, SingularMatrixHasZeroInverse) {
  // Flattening y makes the determinant 1 * 0 * 1 = 0. The inverse is then the zero matrix, where
  // dividing by the determinant would give infinities or NaN.
  const Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
  EXPECT_EQ(flat.Determinant(), 0.0f);
  EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
  EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).Determinant(), 24.0f);
}

TEST(Matrix4x4, DecomposesBackIntoPositionRotationAndScale) {
  for (const Pose& pose : kPoses) {
    const Quaternion rotation = Quaternion::Euler(pose.euler);
    const Matrix4x4 m = Matrix4x4::TRS(pose.position, rotation, pose.scale);
    ExpectNear(m.GetPosition(), pose.position);
    ExpectNear(m.LossyScale(), pose.scale);
    // q and -q are the same rotation, so only the size of the dot product counts.
    EXPECT_GT(std::fabs(Quaternion::Dot(m.Rotation(), rotation)), 1.0f - 1e-5f);
  }
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
  // The result places an object in the world and is not a view matrix: its position is the eye
  // point itself, and its +z axis points at the target.
  const Matrix4x4 m = Matrix4x4::LookAt(Vector3(1, 1, 1), Vector3(1, 1, 11), Vector3::Up());
  ExpectNear(m.GetPosition(), Vector3(1, 1, 1));
  ExpectNear(m.MultiplyVector(Vector3::Forward()), Vector3::Forward());
  const Matrix4x4 sideways = Matrix4x4::LookAt(Vector3::Zero(), Vector3(-4, 0, 0), Vector3::Up());
  ExpectNear(sideways.MultiplyVector(Vector3::Forward()), Vector3::Left());
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
  // The view looks along -z, so the near plane at z = -1 maps to -1 and the far plane at z = -100
  // to +1. MultiplyPoint divides by w, which the perspective needs.
  const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2.0f, 1.0f, 100.0f);
  ExpectNear(perspective.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
  ExpectNear(perspective.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1));
  // 90 degrees vertically: at depth 1 the top edge is y = 1, the right edge x = aspect.
  ExpectNear(perspective.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1));
  const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10);
  ExpectNear(ortho.MultiplyPoint(Vector3(4, 2, -0.5f)), Vector3(1, 1, -1));
  ExpectNear(ortho.MultiplyPoint(Vector3(-4, -2, -10)), Vector3(-1, -1, 1));
}

}  // namespace
}  // namespace engine
