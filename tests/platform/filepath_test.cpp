#include <gtest/gtest.h>

#include <qrx/FilePath.h>
#include <qrxsgutils/StringUtils.h>

namespace {

struct PathCase {
    const wchar_t* path;
    const wchar_t* drive;
    const wchar_t* dir;
    const wchar_t* fname;
    const wchar_t* ext;
};

void PrintTo(PathCase const& c, std::ostream* os) {
    *os << qrxsgutils::StringUtils::convert(std::wstring(c.path));
}

class FilePathSplit : public ::testing::TestWithParam<PathCase> {};

TEST_P(FilePathSplit, PiecesJoinToThePath) {
    PathCase const& c = GetParam();
    qrx::FilePath p(c.path);
    EXPECT_EQ(p.getDrive(), c.drive);
    EXPECT_EQ(p.getDir(), c.dir);
    EXPECT_EQ(p.getFName(), c.fname);
    EXPECT_EQ(p.getExt(), c.ext);
    EXPECT_EQ(p.getDrive() + p.getDir() + p.getFName() + p.getExt(), c.path);
    EXPECT_EQ(p.getPath(), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FilePathSplit,
    ::testing::Values(
        PathCase{L"C:\\models\\part.CATPart", L"C:", L"\\models\\", L"part", L".CATPart"},
        PathCase{L"d:/out/model.fbx", L"d:", L"/out/", L"model", L".fbx"},
        PathCase{L"C:\\mixed/dirs\\a.b.obj", L"C:", L"\\mixed/dirs\\", L"a.b", L".obj"},
        PathCase{L"/home/user/model.jt95", L"", L"/home/user/", L"model", L".jt95"},
        PathCase{L"/srv/v1.2/readme", L"", L"/srv/v1.2/", L"readme", L""},
        PathCase{L"C:\\dir.with.dots\\name", L"C:", L"\\dir.with.dots\\", L"name", L""},
        PathCase{L"report.", L"", L"", L"report", L"."},
        PathCase{L"C:name.sat", L"C:", L"", L"name", L".sat"},
        PathCase{L"/tmp/.hidden", L"", L"/tmp/", L"", L".hidden"},
        PathCase{L"", L"", L"", L"", L""}));

TEST(FilePath, NullIsTheEmptyPath) {
    qrx::FilePath p(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(p.getPath(), L"");
    EXPECT_EQ(p.getExt(), L"");
}

}  // namespace
