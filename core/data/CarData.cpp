#include "core/data/CarData.h"

#include "core/data/DataField.h"

const DataSchema& CarData::Schema() const {
  static const DataSchema schema(Field(isunlockKey, &CarData::isunlock_), Field(maxLevelKey, &CarData::maxLevel_),
                                 Field(nowLevelKey, &CarData::nowLevel_), Field(speedKey, &CarData::speed_),
                                 Field(speedAddKey, &CarData::speedAdd_), Field(handlKey, &CarData::handl_),
                                 Field(handlAddKey, &CarData::handlAdd_), Field(iconKey, &CarData::icon_),
                                 Field(levelPreviewIconKey, &CarData::levelPreviewIcon_),
                                 Field(toshowKey, &CarData::toshow_), Field(unLockItemKey, &CarData::unLockItem_),
                                 Field(upgradeItemKey, &CarData::upgradeItem_),
                                 Field(temppaintKey, &CarData::temppaint_), Field(tempwheelKey, &CarData::tempwheel_),
                                 Field(nowpaintKey, &CarData::nowpaint_), Field(nowwheelKey, &CarData::nowwheel_),
                                 Field(paint_listKey, &CarData::paint_list), Field(wheel_listKey, &CarData::wheel_list),
                                 Field(borad_listKey, &CarData::borad_list));
  return schema;
}
