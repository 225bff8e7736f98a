#include "Fixture.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iconv.h>
#include <stdexcept>

namespace fixture {

DataDirectory::DataDirectory()
    : m_previous(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "valmoren-ui-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    m_root = pattern;
    std::filesystem::create_directory(folder());
    std::filesystem::current_path(m_root);
}

DataDirectory::~DataDirectory()
{
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
    std::filesystem::remove_all(m_root, ignored);
}

void DataDirectory::writeTable(const std::string& name, const std::vector<std::string>& lines) const
{
    std::ofstream out(folder() / name, std::ios::binary);
    for (const std::string& line : lines)
        out << toCp932(line) << "\r\n";
}

void DataDirectory::remove(const std::string& name) const
{
    std::filesystem::remove(folder() / name);
}

void DataDirectory::removeFolder() const
{
    std::filesystem::remove_all(folder());
}

std::string toCp932(const std::string& utf8)
{
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no CP932 converter");
    std::string in = utf8;
    std::string out(in.size() * 2 + 4, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1))
        throw std::runtime_error("not representable in CP932: " + utf8);
    out.resize(out.size() - outLeft);
    return out;
}

bool isInk(QRgb pixel, QRgb background)
{
    return (pixel & 0xFFFFFF) != (background & 0xFFFFFF);
}

bool hasInk(const QImage& image, const QRect& area, QRgb background)
{
    return !inkBounds(image, area, background).isNull();
}

QRect inkBounds(const QImage& image, const QRect& area, QRgb background)
{
    QRect bounds;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (isInk(image.pixel(x, y), background))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace fixture
