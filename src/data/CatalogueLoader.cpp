/*
 * Builds the species catalogue from two files that must agree entry by entry. Load reads both and
 * hands them to Read, which checks the shape of the text table, sizes both arrays from its line
 * count and lets ReadDataMonster fill in names, strengths, type and group. Read then walks the
 * JSON species list in the same order and adds the evolve requirement, the variant and the two
 * stages to the records already filled, so the table has to come first. An unusable value throws,
 * and the catalogue is a local until it is returned, so callers of Load and Read never receive a
 * half-filled one.
 */
#include "data/CatalogueLoader.h"

#include "data/ContentError.h"
#include "data/WorldDataText.h"
#include "platform/files/Files.h"

#include <fmt/format.h>

#include <cctype>

namespace game {

namespace {

using Text = WorldDataText;

constexpr int CatalogueColumns = 7;
// Gameplay starts the next attack 1.5 s after the last one; a longer animation would
// be cut off before its last hit.
constexpr float MaxAttackLength = 1.5f;

// Names for error messages, in cell order; the column argument of ReadWhole is an index into this
// table.
const char* const ColumnNames[CatalogueColumns] = {"stage-1 name", "stage-2 name", "hp",       "atk",
                                                   "expKill",      "monsterType",  "owenByMap"};
// The header line, as the data editor writes it: the columns are read by place, so
// a header that names them otherwise means a file laid out for another reader.
const char* const HeaderNames[CatalogueColumns] = {"NameE1", "NameE2", "Hp", "Atk", "ExpKill", "MonsterType", "OwenByMap"};

// Ignores letter case. The casts matter because tolower is undefined for negative values, which
// bytes above 127 become where char is signed.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// Finds the 1-based column by pointer distance, so cell must be a view into the characters of line
// itself. A cell that starts 4 characters in gives 5.
int ColumnOf(std::string_view line, std::string_view cell) { return static_cast<int>(cell.data() - line.data()) + 1; }

// Reads one number cell; minimum itself is still allowed. The cell must view into line, because
// the error position is worked out from the two.
int ReadWhole(const std::string& file, int lineNo, std::string_view line, std::string_view cell, int column,
              int minimum) {
    std::optional<int> value = Text::ParseNumber(cell);
    if (!value) {
        throw ContentError::At(file, lineNo, ColumnOf(line, cell),
                               fmt::format("{}: \"{}\" is not a whole number", ColumnNames[column], Text::Trim(cell)));
    }
    if (*value < minimum) {
        throw ContentError::At(file, lineNo, ColumnOf(line, cell),
                               fmt::format("{}: {} is below the least allowed value {}", ColumnNames[column], *value,
                                           minimum));
    }
    return *value;
}

platform::Vector3 ReadVector(const ContentJson& value) {
    std::vector<float> v = value.Floats(3);
    return {v[0], v[1], v[2]};
}

MonsterAnim ReadAnim(const ContentJson& anim, bool doubleAttack) {
    MonsterAnim result;
    result.attackLength = anim["attackLength"].Float();
    if (result.attackLength <= 0.0f || result.attackLength > MaxAttackLength) {
        anim["attackLength"].Fail(fmt::format("must lie in (0, {}] seconds", MaxAttackLength));
    }
    ContentJson hits = anim["hitTimes"].Array();
    const size_t wanted = doubleAttack ? 2 : 1;
    if (hits.Size() != wanted) {
        hits.Fail(doubleAttack ? "a double-attack stage hits twice: give two hit times"
                               : "a single-attack stage hits once: give one hit time");
    }
    // Cleared so that the list holds just the times read here, whatever a new MonsterAnim starts
    // with.
    result.hitTimes.clear();
    // Starting from 0 makes the first hit time positive, and each later one must be strictly above
    // the one before. With an attackLength of 1.2, the pair 0.4 and 0.8 passes, while 0.8 and 0.8,
    // or 0.4 and 1.2, fail on the second entry.
    float previous = 0.0f;
    for (size_t i = 0; i < hits.Size(); ++i) {
        float t = hits.At(i).Float();
        if (t <= previous || t >= result.attackLength) {
            hits.At(i).Fail("hit times must rise and lie inside the attack animation");
        }
        result.hitTimes.push_back(t);
        previous = t;
    }
    return result;
}

BulletInfo ReadBullet(const ContentJson& bullet) {
    BulletInfo result;
    result.look = CatalogueLoader::ReadLook(bullet["look"]);
    // The struct's own defaults, 5 and 0.35, serve as fallbacks for absent keys. They pass the
    // checks below, so a failure there concerns a key that is present, and its path can be looked
    // up for the message.
    result.speed = bullet.Float("speed", result.speed);
    result.distanceStop = bullet.Float("distanceStop", result.distanceStop);
    if (result.speed <= 0.0f) bullet["speed"].Fail("must be above 0");
    if (result.distanceStop <= 0.0f) bullet["distanceStop"].Fail("must be above 0");
    return result;
}

void ReadStage(const ContentJson& stage, MonsterInfo& info, bool needsBullet) {
    stage.Object();
    if (auto kind = RangeAttackFromText(stage["rangeAttack"].String())) {
        info.rangeAttack = *kind;
    } else {
        stage["rangeAttack"].Fail("must be CloseCombat or Ranged");
    }
    info.doubleAttack = stage.Bool("doubleAttack", false);
    info.pos3DView = ReadVector(stage["pos3DView"]);
    // doubleAttack has to be read before this, because it decides how many hit times ReadAnim
    // accepts.
    info.animController = ReadAnim(stage["anim"].Object(), info.doubleAttack);
    info.look = CatalogueLoader::ReadLook(stage["look"]);
    // A bullet that is given is read and checked even when neither stage of the species is ranged.
    if (stage.Has("bullet")) {
        info.bullet = ReadBullet(stage["bullet"].Object());
    } else if (needsBullet) {
        // Wild monsters mix the stages: some take the attack kind from one stage and the
        // bullet from the other, so a species that shoots at all needs both bullets.
        stage.Fail("a species with a ranged stage needs a bullet on both stages");
    }
}

}  // namespace

// A header, two species lines and a closing line feed split into 4 pieces and give 2. Fewer than 2
// pieces are handled apart because the unsigned subtraction would wrap round.
int CatalogueLoader::CountSpeciesLines(std::string_view text) {
    const size_t pieces = Text::SplitLines(text).size();
    return pieces < 2 ? 0 : static_cast<int>(pieces - 2);
}

void CatalogueLoader::ReadDataMonster(std::string_view text, const std::string& file,
                                      std::vector<MonsterData>& monsterDatas,
                                      std::vector<DataMyCollection>& myCollectionDatas) {
    const std::vector<std::string_view> lines = Text::SplitLines(text);
    if (!lines.empty()) {
        const std::vector<std::string_view> header = Text::SplitCells(lines[0]);
        for (int c = 0; c < CatalogueColumns; ++c) {
            // A header with too few cells is compared as an empty name here, and its error is
            // placed one past the end of the line.
            std::string_view cell = c < static_cast<int>(header.size()) ? Text::Trim(header[static_cast<size_t>(c)]) : "";
            if (!SameName(cell, HeaderNames[c])) {
                throw ContentError::At(file, 1, c < static_cast<int>(header.size()) ? ColumnOf(lines[0], header[static_cast<size_t>(c)])
                                                                                     : static_cast<int>(lines[0].size()) + 1,
                                       fmt::format("header column {} is \"{}\", not {}", c + 1, cell, HeaderNames[c]));
            }
        }
    }
    for (size_t k = 1; k + 1 < lines.size(); ++k) {
        const size_t id = k - 1;
        if (id >= monsterDatas.size() || id >= myCollectionDatas.size()) break;
        const std::string_view line = lines[k];
        const int lineNo = static_cast<int>(k) + 1;
        const std::vector<std::string_view> cells = Text::SplitCells(line);
        // Surplus cells are looked for first, so that the error can point at the first one too
        // many. A short line has no such cell and is marked just past its end.
        if (cells.size() > CatalogueColumns) {
            throw ContentError::At(file, lineNo, ColumnOf(line, cells[CatalogueColumns]),
                                   fmt::format("{} columns, but the header names {}", cells.size(), CatalogueColumns));
        }
        if (cells.size() < CatalogueColumns) {
            throw ContentError::At(file, lineNo, static_cast<int>(line.size()) + 1,
                                   fmt::format("{} columns expected ({}, ...), found {}", CatalogueColumns,
                                               ColumnNames[0], cells.size()));
        }
        MonsterData& data = monsterDatas[id];
        // Both stage names are required; Read later compares the stage-1 name with the one in the
        // JSON file.
        for (int c = 0; c < 2; ++c) {
            if (Text::IsEmptyCell(cells[c])) {
                throw ContentError::At(file, lineNo, ColumnOf(line, cells[c]),
                                       fmt::format("{} is empty", ColumnNames[c]));
            }
        }
        data.monsterInfoE1.nameMonster = std::string(Text::Trim(cells[0]));
        data.monsterInfoE2.nameMonster = std::string(Text::Trim(cells[1]));
        // The last two arguments are the cell's column and its least value: hp and atk must be at
        // least 1, while expKill may be 0.
        data.hp = ReadWhole(file, lineNo, line, cells[2], 2, 1);
        data.atk = ReadWhole(file, lineNo, line, cells[3], 3, 1);
        data.expKill = ReadWhole(file, lineNo, line, cells[4], 4, 0);
        if (auto type = MonsterTypeFromText(Text::Trim(cells[5]))) {
            data.monsterType = *type;
        } else {
            throw ContentError::At(file, lineNo, ColumnOf(line, cells[5]),
                                   fmt::format("monsterType: \"{}\" is not Battle, Fishing or Egg", Text::Trim(cells[5])));
        }
        if (auto group = GroupMapFromText(Text::Trim(cells[6]))) {
            data.owenByMap = *group;
        } else {
            throw ContentError::At(file, lineNo, ColumnOf(line, cells[6]),
                                   fmt::format("owenByMap: \"{}\" is not a map group", Text::Trim(cells[6])));
        }
        data.idMonster = static_cast<int>(id);
        myCollectionDatas[id].idMonster = static_cast<int>(id);
    }
}

// Parts keep their order from the list. One bad part gives up the whole look, because Fail throws
// instead of skipping it.
platform::ModelParts CatalogueLoader::ReadLook(const ContentJson& look) {
    ContentJson parts = look["parts"].Array();
    if (parts.Size() == 0) parts.Fail("a look needs at least one part");
    platform::ModelParts result;
    for (size_t i = 0; i < parts.Size(); ++i) {
        ContentJson part = parts.At(i).Object();
        platform::ModelPart p;
        std::string shape = part["shape"].String();
        if (auto s = platform::PrimitiveShapeFromName(shape)) {
            p.shape = *s;
        } else {
            part["shape"].Fail(fmt::format("\"{}\" is not box, sphere, capsule, cylinder, cone, torus or plane", shape));
        }
        p.position = ReadVector(part["pos"]);
        // Without "rot" the part keeps the rotation a new ModelPart starts with; position and size
        // have no such fallback and must be given.
        if (part.Has("rot")) p.rotation = ReadVector(part["rot"]);
        p.size = ReadVector(part["size"]);
        if (p.size.x <= 0.0f || p.size.y <= 0.0f || p.size.z <= 0.0f) part["size"].Fail("every size must be above 0");
        std::string color = part["color"].String();
        if (auto c = platform::Color::FromHex(color)) {
            p.color = *c;
        } else {
            part["color"].Fail(fmt::format("\"{}\" is not a #rrggbb colour", color));
        }
        result.push_back(p);
    }
    return result;
}

Catalogue CatalogueLoader::Read(std::string_view csvText, const std::string& csvFile, const nlohmann::json& monsters,
                                const std::string& jsonFile) {
    const std::vector<std::string_view> lines = Text::SplitLines(csvText);
    // Three pieces are the least that can work: the header, one species line and the blank piece
    // after the closing line feed.
    if (lines.size() < 3) throw ContentError::At(csvFile, 1, 1, "a header line and at least one species line expected");
    // CountSpeciesLines and ReadDataMonster both leave out the last piece, so a species standing
    // there would be dropped without a word.
    if (!Text::IsEmptyCell(lines.back())) {
        throw ContentError::At(csvFile, static_cast<int>(lines.size()), 1,
                               "the last line has no line feed at its end and would not be read");
    }
    const int count = CountSpeciesLines(csvText);

    Catalogue catalogue;
    // Both arrays get their full length now, because ReadDataMonster assigns by index and stops at
    // the end of the shorter one.
    catalogue.monsterDatas.resize(static_cast<size_t>(count));
    catalogue.myCollectionDatas.resize(static_cast<size_t>(count));
    ReadDataMonster(csvText, csvFile, catalogue.monsterDatas, catalogue.myCollectionDatas);

    ContentJson root(monsters, jsonFile);
    ContentJson species = root["species"].Array();
    // The lengths must match before the loop below, which uses the JSON position as an index into
    // both arrays.
    if (species.Size() != static_cast<size_t>(count)) {
        species.Fail(fmt::format("lists {} species, but {} has {}", species.Size(), csvFile, count));
    }
    for (size_t i = 0; i < species.Size(); ++i) {
        ContentJson entry = species.At(i).Object();
        MonsterData& data = catalogue.monsterDatas[i];
        if (entry["id"].Int() != static_cast<int>(i)) entry["id"].Fail(fmt::format("must be {} (its place in the list)", i));
        // The name ties the two files together, so a line added to one and not the other
        // is caught here rather than shifting every look by one.
        std::string name = entry["name"].String();
        if (name != data.monsterInfoE1.nameMonster) {
            entry["name"].Fail(fmt::format("\"{}\" does not match \"{}\" on line {} of {}", name,
                                           data.monsterInfoE1.nameMonster, i + 2, csvFile));
        }
        int evolveRequired = entry["evolveRequired"].Int();
        if (evolveRequired < 1) entry["evolveRequired"].Fail("must be at least 1");
        catalogue.myCollectionDatas[i].SetEvolveRequired(evolveRequired);
        if (entry.Has("variant")) {
            if (auto v = MonsterVariantFromText(entry["variant"].String())) {
                data.variant = *v;
            } else {
                entry["variant"].Fail("must be Standard, Moai or Tirock");
            }
        }
        ContentJson stage1 = entry["stage1"];
        ContentJson stage2 = entry["stage2"];
        auto ranged = [](const ContentJson& stage) { return stage.Object()["rangeAttack"].String() == "Ranged"; };
        // Settled from both stages before either is read: a close-combat stage 1 with a ranged
        // stage 2 makes the bullet compulsory on stage 1 as well.
        const bool needsBullet = ranged(stage1) || ranged(stage2);
        ReadStage(stage1, data.monsterInfoE1, needsBullet);
        ReadStage(stage2, data.monsterInfoE2, needsBullet);
        // This has to wait until the stages are read, since ReadStage is what fills in
        // rangeAttack.
        if (data.variant != MonsterVariant::Standard && data.monsterInfoE1.rangeAttack != RangeAttack::Ranged) {
            entry["variant"].Fail("the two-bullet variants must be ranged on stage 1");
        }
    }
    return catalogue;
}

Catalogue CatalogueLoader::Load(const std::string& contentDir) {
    const std::string csvFile = contentDir + "/catalogue/MonsterInfo.csv";
    const std::string jsonFile = contentDir + "/catalogue/monsters.json";
    // The text and the parsed JSON stay in locals for the whole call to Read, which works on views
    // and references into them.
    std::optional<std::string> csv = platform::Files::ReadAll(csvFile);
    if (!csv) throw ContentError(fmt::format("{}: cannot be read", csvFile));
    nlohmann::json monsters = ContentJson::ParseFile(jsonFile);
    return Read(*csv, csvFile, monsters, jsonFile);
}

}  // namespace game
