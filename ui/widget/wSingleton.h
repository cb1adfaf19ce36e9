#pragma once
// The scene singleton of the widget library: the instance is the first one created, or the first active one found;
// a later one destroys its own object. It never creates an object.
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"

template <class T>
class wSingleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (!m_instance) m_instance = engine::FindObjectOfType<T>();
    return m_instance.Get();
  }

  void Awake() override { OnCreate(); }

 protected:
  virtual void OnCreate() {
    if (!m_instance)
      m_instance = static_cast<T*>(this);
    else if (m_instance.Get() != static_cast<T*>(this))
      engine::Destroy(gameObject());
  }

  static inline engine::Ref<T> m_instance;
};
