#include "cli/point_list_output.h"

#include "base/safe_file.h"
#include "base/shift_jis.h"
#include "editor/model/grid.h"
#include "editor/model/page_file.h"
#include "formats/fav_list.h"
#include "formats/poi_export.h"
#include "formats/registered_info_rows.h"

namespace pinwright {

namespace {

PointOutput FromTextWrite(const TextWriteResult& written) {
    return {written.ok, written.errorText, written.lostCharacters};
}

} // namespace

std::optional<PointOutputFormat> PointOutputFormatNamed(const QString& name) {
    if (name == QStringLiteral("txt"))
        return PointOutputFormat::PointList;
    if (name == QStringLiteral("bin"))
        return PointOutputFormat::RegisteredInfo;
    if (name == QStringLiteral("favlist"))
        return PointOutputFormat::FavList;
    if (name == QStringLiteral("poi"))
        return PointOutputFormat::Poi;
    return std::nullopt;
}

std::optional<PointOutputFormat> PointOutputFormatOfPath(const QString& path) {
    const auto endsWith = [&](const char* suffix) {
        return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
    };
    if (endsWith(".txt"))
        return PointOutputFormat::PointList;
    if (endsWith(".bin") || endsWith(".dat"))
        return PointOutputFormat::RegisteredInfo;
    if (endsWith(".poi"))
        return PointOutputFormat::Poi;
    return std::nullopt;
}

PointOutput WritePointFile(Grid& grid, PointOutputFormat format, const QString& path,
                           const PoiTemplate& poiTemplate) {
    switch (format) {
    case PointOutputFormat::PointList: {
        const PageSaveResult saved = SavePageFile(grid, path);
        return {saved.ok, saved.errorText, saved.cellsAdjusted};
    }
    case PointOutputFormat::RegisteredInfo: {
        const FileWriteResult written = WriteFileSafely(path, buildRegisteredInfo(grid));
        return {written.ok, written.errorText, false, hasNamesOverFieldSize(grid)};
    }
    case PointOutputFormat::FavList:
        return FromTextWrite(WriteShiftJisLines(path, favListLines(grid), LineEnd::Lf));
    case PointOutputFormat::Poi:
        return FromTextWrite(
            WriteShiftJisLines(path, poiFilePieces(poiTemplate, grid), LineEnd::CrLf));
    }
    return {};
}

} // namespace pinwright
