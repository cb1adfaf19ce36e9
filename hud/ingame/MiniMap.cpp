/*
 * Keeps a UI image on the map for each registered world object. Points and blocks find the map
 * through MiniMap::single, which Awake sets, and the map creates their images as children of its
 * content. Update then places every point afresh each frame, and the player's point also shifts
 * and turns the map, while blocks keep the place they were given. CloseBigMap returns the panel to
 * the position and size that Awake recorded.
 */
#include "hud/ingame/MiniMap.h"

#include <algorithm>

#include "core/hub/TimeManager.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "ui/widget/UpperLinks.h"

void MiniMapPoint::Reflect(engine::TypeInfo& t) {
  t.Field("type", &MiniMapPoint::type);
  t.Field("pointSptite", &MiniMapPoint::pointSptite);
  t.Field("uiColor", &MiniMapPoint::uiColor);
  t.Field("alwaysShow", &MiniMapPoint::alwaysShow);
  t.Field("width", &MiniMapPoint::width);
  t.Field("height", &MiniMapPoint::height);
}

void MiniMapPoint::AddMapPoint() {
  // Takes effect only while a map is registered in single, so the map's Awake has to come first.
  if (MiniMap* m = MiniMap::single.Get()) m->AddPoint(this);
}

void MiniMapPoint::RemoveMapPoint() {
  if (MiniMap* m = MiniMap::single.Get()) m->RemovePoint(this);
}

void MiniMapKuai::Reflect(engine::TypeInfo& t) {
  t.Field("size", &MiniMapKuai::size);
  t.Field("uiColor", &MiniMapKuai::uiColor);
  t.Field("mapSprite", &MiniMapKuai::mapSprite);
}

void MiniMapKuai::Register() {
  // Can be called again without harm to the map: AddMapKuai skips a block that already has its
  // image.
  if (MiniMap* m = MiniMap::single.Get()) m->AddMapKuai(this);
}

void MiniMapKuai::OnDisable() {
  if (!MiniMap::single) return;
  if (inMiniMapUI) engine::Destroy(inMiniMapUI->gameObject());
  // The link is cleared so that a later Register makes a new image; AddMapKuai would otherwise
  // take the block as already placed.
  inMiniMapUI = {};
}

void MiniMap::Reflect(engine::TypeInfo& t) {
  t.Field("limits", &MiniMap::limits);
  t.Field("map", &MiniMap::map);
  t.Field("center", &MiniMap::center);
  t.Field("drager", &MiniMap::drager);
  t.Field("scale", &MiniMap::scale);
  t.Field("centeroffset", &MiniMap::centeroffset);
  t.Field("followPlayer", &MiniMap::followPlayer);
  t.Field("isAngleFollowPlayer", &MiniMap::isAngleFollowPlayer);
  t.Field("useRange", &MiniMap::useRange);
  t.Field("range", &MiniMap::range);
  t.Field("closeButton", &MiniMap::closeButton);
  t.Field("closePanel", &MiniMap::closePanel);
  t.Field("openButton", &MiniMap::openButton);
  t.Method("DelaySetRange", &MiniMap::DelaySetRange);
  t.Method("OnClose", &MiniMap::OnClose);
  t.Method("OpenBigMap", &MiniMap::OpenBigMap);
  t.Method("OpenOver", &MiniMap::OpenOver);
}

void MiniMap::Awake() {
  auto* rect = GetComponent<engine::RectTransform>();
  rectTransform = engine::Ref<engine::RectTransform>(rect);
  single = engine::Ref<MiniMap>(this);
  if (drager) drager->SetEnabled(false);
  if (closeButton) {
    closeButton->onClick.AddListener([self = engine::Ref<MiniMap>(this)] {
      if (self) self->OnClose();
    });
    ToggleOjectActive(closeButton->gameObject(), false);
  }
  // Recorded before anything moves the panel, as these are the values CloseBigMap animates back
  // to.
  if (rect) {
    oldPos = rect->anchoredPosition();
    oldSize = rect->sizeDelta();
  }
}

void MiniMap::OnDestroy() {
  // Only the map that is registered clears the link, so an old map destroyed after a new one has
  // awoken does not unregister the new one.
  if (single.Get() == this) single = {};
}

void MiniMap::Start() {
  DelaySetRange();
  // Measured a second time after a delay, which picks up limits that have moved since the first
  // frame. The call goes by name, so DelaySetRange has to stay in Reflect.
  Invoke("DelaySetRange", 2);
}

void MiniMap::DelaySetRange() {
  if (limits.size() < 2 || !limits[0] || !limits[1]) return;
  // Half the height between the top and bottom limits: 300 and 100 give a radius of 100. This
  // replaces the configured range, which stays in force when either limit is missing.
  range = (limits[0]->position().y - limits[1]->position().y) * 0.5f;
}

engine::Image* MiniMap::MakeImage(const std::string& name, const std::shared_ptr<engine::UITexture>& sprite,
                                  engine::Vector2 size, engine::Color colour) {
  engine::GameObject* g = engine::GameObject::Create(name);
  auto* rect = g->AddComponent<engine::RectTransform>();
  // Both callers make sure that map is set before coming here. As a child of the map content, the
  // marker moves along with it.
  rect->SetParent(map.Get(), false);
  rect->SetSizeDelta(size);
  rect->SetLocalScale({1, 1, 1});
  auto* image = g->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->color = colour;
  // Markers never take presses meant for the controls under the map.
  image->raycastTarget = false;
  return image;
}

void MiniMap::AddPoint(MiniMapPoint* miniPoint) {
  if (!miniPoint || !map) return;
  // A point added twice would get a second image, and the first would lose its only link.
  if (std::any_of(points.begin(), points.end(), [miniPoint](const auto& p) { return p.Get() == miniPoint; })) return;
  miniPoint->inMiniMapUI = engine::Ref<engine::Image>(MakeImage(miniPoint->gameObject()->name(), miniPoint->pointSptite,
                                                                {miniPoint->width, miniPoint->height},
                                                                miniPoint->uiColor));
  points.emplace_back(miniPoint);
}

void MiniMap::RemovePoint(MiniMapPoint* miniPoint) {
  // Destroying the image and dropping the entry go together: a point left in the list without an
  // image would merely be skipped by Place.
  std::erase_if(points, [miniPoint](const engine::Ref<MiniMapPoint>& p) {
    if (p.Get() != miniPoint) return false;
    if (p->inMiniMapUI) engine::Destroy(p->inMiniMapUI->gameObject());
    p->inMiniMapUI = {};
    return true;
  });
}

void MiniMap::AddMapKuai(MiniMapKuai* block) {
  if (!block || !map || block->inMiniMapUI) return;
  engine::Image* image =
      MakeImage(block->gameObject()->name(), block->mapSprite, {block->size, block->size}, block->uiColor);
  engine::Transform* t = image->transform();
  const engine::Vector3 p = block->transform()->position();
  // The ground plane becomes the map plane, with world z as the map's y: a block at x 10, z 25
  // lands at (10, 25).
  t->SetLocalPosition({p.x, p.z, 0});
  t->SetLocalEulerAngles({0, 0, -block->transform()->eulerAngles().y});
  // Blocks go ahead of the markers among the map's children, so that markers draw over them even
  // when the block is added later.
  t->SetAsFirstSibling();
  block->inMiniMapUI = engine::Ref<engine::Image>(image);
}

void MiniMap::Update() {
  // Points whose object is gone are dropped before the others are placed.
  std::erase_if(points, [](const engine::Ref<MiniMapPoint>& p) { return !p; });
  for (size_t i = 0; i < points.size(); ++i)
    if (MiniMapPoint* p = points[i].Get()) Place(*p);
}

void MiniMap::Place(MiniMapPoint& point) {
  engine::Image* image = point.inMiniMapUI.Get();
  if (!image) return;
  auto* rect = image->GetComponent<engine::RectTransform>();
  engine::Transform* world = point.transform();
  const engine::Vector3 p = world->position();
  // With scale 2 and centeroffset (5, 0), an object at x 10, z 20 is placed at (25, 40). The
  // heading below is negated, so 90 degrees becomes -90.
  rect->SetAnchoredPosition(centeroffset + engine::Vector2{p.x, p.z} * scale);
  rect->SetLocalEulerAngles({0, 0, -world->eulerAngles().y});
  if (point.alwaysShow) {
    // Clamping uses the position in world space, where the marker can be compared with the centre
    // and the limits, which may have other parents.
    engine::Vector3 v = rect->position();
    if (useRange) {
      if (center) {
        const engine::Vector3 c = center->position();
        const engine::Vector3 d = v - c;
        // A marker too far out is pulled back along its own direction to the rim: at (300, 400)
        // from the centre with range 100, the distance 500 is cut to (60, 80).
        if (d.Magnitude() > range) v = c + d.Normalized() * range;
      }
    } else if (limits.size() >= 4 && limits[0] && limits[1] && limits[2] && limits[3]) {
      // Each side is cut by itself: with the top limit at 200, a marker at y 260 goes to 200 and
      // keeps its x.
      v.y = std::min(v.y, limits[0]->position().y);
      v.y = std::max(v.y, limits[1]->position().y);
      v.x = std::max(v.x, limits[2]->position().x);
      v.x = std::min(v.x, limits[3]->position().x);
    }
    rect->SetPosition(v);
  }
  if (point.type != MiniMapPoint::MiniPointType::Player) return;
  // The map takes the opposite of the player marker's position, so the two cancel out: a marker at
  // (25, 40) moves the map to (-25, -40). It is read after the clamping above, so the marker's
  // final place counts.
  if (followPlayer && map) map->SetAnchoredPosition(-1.0f * rect->anchoredPosition());
  // The same cancelling for the angle: heading 90 turns the marker to -90 and the centre to 90.
  if (isAngleFollowPlayer && center) center->SetLocalEulerAngles(-1.0f * rect->localEulerAngles());
}

void MiniMap::CloseBigMap() {
  ToggleOjectActive(closePanel.Get(), false);
  ToggleOjectActive(openButton.Get(), true);
  isAngleFollowPlayer = true;
  if (drager) drager->SetEnabled(false);
  isOpen = false;
  if (engine::RectTransform* rect = rectTransform.Get()) {
    // The tweens run on for half a second after this call, so they hold a Ref and check it at each
    // step in case the panel is destroyed meanwhile.
    engine::Ref<engine::RectTransform> r(rect);
    engine::Tween::To<engine::Vector2>(
        rect, [r] { return r ? r->sizeDelta() : engine::Vector2{}; },
        [r](engine::Vector2 v) {
          if (r) r->SetSizeDelta(v);
        },
        oldSize, 0.5f);
    engine::Tween::To<engine::Vector2>(
        rect, [r] { return r ? r->anchoredPosition() : engine::Vector2{}; },
        [r](engine::Vector2 v) {
          if (r) r->SetAnchoredPosition(v);
        },
        oldPos, 0.5f);
  }
  // Map and centre go back to zero without a tween; with followPlayer and isAngleFollowPlayer both
  // on, the next placing of the player's marker sets them anew.
  if (map) map->SetAnchoredPosition({0, 0});
  if (center) {
    center->SetAnchoredPosition({0, 0});
    center->SetLocalEulerAngles({0, 0, 0});
  }
  followPlayer = true;
  if (closeButton) ToggleOjectActive(closeButton->gameObject(), false);
  // Sets the time scale to 1 whatever it was before, so closing the map also ends a pause or slow
  // motion made through this scale.
  TimeManager::scale(1);
}
