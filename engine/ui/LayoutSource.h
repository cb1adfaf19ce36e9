#pragma once
// Anything that tells layout groups how big it wants to be along an axis (0 horizontal, 1 vertical). A negative
// value means "no opinion"; among sources of one object the highest priority with an opinion wins.
namespace engine {

class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual float LayoutMinSize(int) const { return -1.0f; }
  virtual float LayoutPreferredSize(int) const { return -1.0f; }
  virtual float LayoutFlexibleSize(int) const { return -1.0f; }
  virtual int LayoutPriority() const { return 0; }
  // Layout elements may take their object out of its group's layout.
  virtual bool IgnoresLayout() const { return false; }
};

}  // namespace engine
