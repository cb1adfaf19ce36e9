#pragma once
// A component that exists once per scene: the instance is the first one found, and later ones destroy their object.
// A derived type registers with ENGINE_TYPE(Derived, Pelvoz::Singleton<Derived>).
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"

namespace Pelvoz {

template <class T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (!m_instance) m_instance = engine::FindObjectOfType<T>();
    return m_instance.Get();
  }

  void Awake() override {
    if (!m_instance)
      m_instance = static_cast<T*>(this);
    else if (m_instance.Get() != static_cast<T*>(this))
      engine::Destroy(gameObject());
  }

 protected:
  static inline engine::Ref<T> m_instance;
};

}  // namespace Pelvoz
