/*
 * Registers the component's references with the type system under fixed names; resultPosition is
 * left out of that list.
 */
#include "tools/utilities/LineMathfTestDemo.h"

#include "engine/object/TypeInfo.h"

void LineMathfTestDemo::Reflect(engine::TypeInfo& t) {
  t.Field("lineMathf", &LineMathfTestDemo::lineMathf);
  t.Field("targetPoint", &LineMathfTestDemo::targetPoint);
  t.Field("point1", &LineMathfTestDemo::point1);
  t.Field("point2", &LineMathfTestDemo::point2);
  t.Field("resultPoint", &LineMathfTestDemo::resultPoint);
}

