// The 3D shaders' shared parts: an include line is replaced by the file beside the snippet, a file included
// twice is put in once, and a snippet without includes is read where it lies.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "engine/scene3d/shader_sources.h"

namespace {

void Write(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray Read(const QUrl& url) {
    QFile file(url.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ShaderSources, PutsInEachSharedPartOnceAndLeavesPlainSnippetsWhereTheyLie) {
    QTemporaryDir dir;
    Write(dir, "light.glsl", "#include \"common.glsl\"\nfloat light() { return common(); }\n");
    Write(dir, "common.glsl", "float common() { return 1.0; }\n");
    Write(dir, "stage.glsl",
          "// the stage\n#include \"common.glsl\"\n#include \"light.glsl\"\nvoid MAIN() { light(); }\n");
    Write(dir, "plain.glsl", "void MAIN() {}\n");
    ShaderSources sources;

    const QUrl stage = QUrl::fromLocalFile(dir.filePath("stage.glsl"));
    const QUrl expanded = sources.expanded(stage);
    EXPECT_NE(expanded, stage);
    EXPECT_EQ(Read(expanded),
              "// the stage\nfloat common() { return 1.0; }\n\n\nfloat light() { return common(); }\n\n"
              "void MAIN() { light(); }\n");
    EXPECT_EQ(sources.expanded(stage), expanded);

    const QUrl plain = QUrl::fromLocalFile(dir.filePath("plain.glsl"));
    EXPECT_EQ(sources.expanded(plain), plain);
}

}  // namespace
