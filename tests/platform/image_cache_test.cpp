/*
 * Tests for ImageCache, which decodes picture files and holds the decoded pixels. Loading the same
 * file again, or through a link, must hand back the very same buffer. A file rewritten on disk
 * counts as a new picture. A byte budget refuses pictures that would exceed it, and Clear frees
 * everything and restores the whole budget.
 */
#include "platform/image_cache.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/crafted_images.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {

// Each test gets a fresh temporary folder; Write stores bytes under a Cyrillic file name there and
// returns the full path.
class ImageCacheTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Write(const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(U(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(ImageCacheTest, EachFileIsDecodedOnceAndItsPixelsShared) {
    const QString big = Write("большая.gif", crafted::EmptyGif(400, 300));
    ASSERT_TRUE(QFile::link(big, dir.filePath(U("ссылка.gif"))));
    ImageCache cache;
    QImage first, again, linked;
    ASSERT_EQ(cache.Load(big, first), ImageLoad::Ok);
    ASSERT_EQ(cache.Load(big, again), ImageLoad::Ok);
    ASSERT_EQ(cache.Load(dir.filePath(U("ссылка.gif")), linked), ImageLoad::Ok);
    // Equal constBits means one shared buffer, not a copy.
    EXPECT_EQ(again.constBits(), first.constBits());
    EXPECT_EQ(linked.constBits(), first.constBits());
    // 400 × 300 × 4 = 480000 bytes, counted once although three images refer to it.
    EXPECT_EQ(cache.bytesHeld(), 400 * 300 * 4);

    // A file changed on disk is another picture.
    Write("большая.gif", crafted::EmptyGif(40, 30) + "and more");
    QImage changed;
    // Same path, new content: the cache must notice the change rather than key on the path alone.
    ASSERT_EQ(cache.Load(big, changed), ImageLoad::Ok);
    EXPECT_EQ(changed.size(), QSize(40, 30));

    cache.Clear();
    EXPECT_EQ(cache.bytesHeld(), 0);
}

TEST_F(ImageCacheTest, PicturesBeyondTheBudgetAreRefusedAndTheRestStayUsable) {
    // Room for two 100 × 100 pictures at 4 bytes a pixel, 80000 bytes.
    ImageCache cache(2 * 100 * 100 * 4);
    const QString names[] = {Write("1.gif", crafted::EmptyGif(100, 100)),
                             Write("2.gif", crafted::EmptyGif(100, 100)),
                             Write("3.gif", crafted::EmptyGif(100, 100)),
                             Write("маленькая.gif", crafted::EmptyGif(1, 1))};
    QImage image;
    EXPECT_EQ(cache.Load(names[0], image), ImageLoad::Ok);
    EXPECT_EQ(cache.Load(names[1], image), ImageLoad::Ok);
    // A third would make 120000 bytes, over 80000; refusal leaves the image null and is repeated
    // on the next try.
    EXPECT_EQ(cache.Load(names[2], image), ImageLoad::OverBudget);
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(cache.Load(names[2], image), ImageLoad::OverBudget);
    EXPECT_EQ(cache.Load(names[0], image), ImageLoad::Ok);  // decoded already: no new memory
    // With the budget used up, even 4 more bytes are refused.
    EXPECT_EQ(cache.Load(names[3], image), ImageLoad::OverBudget);
    // Emptied for the next run, the budget is whole again.
    cache.Clear();
    EXPECT_EQ(cache.Load(names[2], image), ImageLoad::Ok);
}

TEST_F(ImageCacheTest, WhatIsNotAPictureIsUnusable) {
    ImageCache cache;
    QImage image;
    for (const QString& path :
         {Write("текст.gif", "not a picture"), dir.filePath(U("нет.gif")), dir.path(), QString()})
        EXPECT_EQ(cache.Load(path, image), ImageLoad::Unusable) << path.toStdString();
}
