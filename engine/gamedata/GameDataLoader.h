#pragma once
// The game-data asset is a JSON file, "<assets folder>/<asset name>.json":
//
//   { "items": [
//       { "key": "Truck1", "schema": "Car", "fields": {
//           "isunlock": false, "maxLevel": 5, "speed": 22.0, "icon": "truck_1",
//           "paintcolor": { "color": "FF8800FF" },
//           "unLockItem": { "ref": "carUnlock2" },
//           "stage_list": [ "achievement1_stage1", "achievement1_stage2" ],
//           "paint_list": { "refs": [ "car1_Paint1", "car1_Paint2" ] } } },
//       ... ] }
//
// Items keep the order of the file and their keys are unique. Field values: true/false is a bool; a number written
// without fraction or exponent is an int (32-bit); any other number is a float; text is a string; an array of texts
// is a list of strings; {"color": "RRGGBBAA"} is a colour (hex, 8 bits a channel); {"ref": key} names another item;
// {"refs": [keys]} is a list of such names. Anything else is an error, reported with the file and the line and column
// (syntax) or the path inside the document (content), and nothing of a faulty file is kept.

#include "engine/gamedata/GameDataTable.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class GameDataLoader {
 public:
  // `origin` names the text in error messages. `out` is replaced only on success.
  static bool Parse(std::string_view text, std::string_view origin, GameDataTable& out, std::string& error);
  static bool LoadFile(const std::filesystem::path& file, GameDataTable& out, std::string& error);
};

}  // namespace engine
