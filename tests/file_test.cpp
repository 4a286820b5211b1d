// The executable as a picture program finds it, and what the viewer makes of its picture fields.

#include "tests/expectations.h"

using testing::Each;
using testing::IsEmpty;

namespace {

Bytes file_bytes(size_t begin, size_t end) {
    return {bare_viewer().begin() + begin, bare_viewer().begin() + end};
}

// The header is 20h paragraphs of 16 bytes, so the loaded image begins at 200h in the file.
Bytes image_bytes(size_t begin, size_t end) {
    return file_bytes(0x200 + begin, 0x200 + end);
}

} // namespace

TEST(File, HasTheLayoutThatPictureProgramsRelyOn) {
    // The header must agree with this size: 13h pages of 512 bytes, the last holding 1A0h bytes,
    // make 18 * 512 + 416 = 9632.
    ASSERT_EQ(bare_viewer().size(), 9632U);
    EXPECT_EQ(file_bytes(0, 0x22),
              (Bytes{'M',  'Z',  0xA0, 0x01, 0x13, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00,
                     0xFF, 0xFF, 0x1A, 0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                     0x22, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFB, 0x20, 0x72, 0x6A}));
    EXPECT_THAT(file_bytes(0x22, 0x200), Each(0));

    // The image opens with a near jump, E9 5C 12: 125Ch counted from the next instruction at 3
    // leads to 125Fh.
    EXPECT_EQ(image_bytes(0, 0x0B),
              (Bytes{0xE9, 0x5C, 0x12, 0xCE, 0xA7, 0x01, 0x00, 0x03, 0x00, 0x9D, 0x23}));
    EXPECT_THAT(image_bytes(0x0B, 0x13), Each(0));
    EXPECT_EQ(image_bytes(0x13, 0x15), (Bytes{2, 0}));
    EXPECT_THAT(image_bytes(0x15, 0x1D), Each(0));
    // The explicit length of 16 leaves out the terminating zero of the literal.
    EXPECT_THAT(image_bytes(0x1D, 0x2D), testing::ElementsAreArray("PRL/Windows 1.1a", 16));
    EXPECT_THAT(image_bytes(0x2D, 0x336), Each(0));
    EXPECT_THAT(image_bytes(0x219D, 0x23A0), Each(0));
}

TEST(File, StoredPayloadOffsetDoesNotMatter) {
    const Picture picture = small_picture(8);
    Bytes file = join(picture);
    // Image bytes 9 and 10, behind the header of 200h bytes.
    file[0x209] = file[0x20A] = 0;
    EXPECT_THAT(run({Adapter::vga}, file).screen, Shows(picture.on_screen(screen::vga_256)));
}

TEST(File, InvalidFieldsAreRefusedBeforeTheDisplayIsTouched) {
    // The numbers given to join are width, height, bytes per line and bits per pixel. Each file
    // breaks one rule: FFFFh is -1 when read as signed, a planar picture needs a width, and 32768
    // is one byte more than the longest line accepted.
    const std::map<std::string, Bytes> files = {
        {"bare viewer", bare_viewer()},
        {"no lines", join({8, 0, 1, 1}, {}, {0})},
        {"no bits", join({8, 1, 1, 0}, {}, {0})},
        {"nine bits", join({8, 1, 8, 9}, {}, {0})},
        {"negative bits", join({8, 1, 8, 0xFFFF}, {}, {0})},
        {"empty line", join({8, 1, 0, 1}, {}, {0})},
        {"empty plane line", join({0, 1, 1, 4}, {}, {0})},
        {"overlong line", join({8, 1, 32768, 8}, {}, {0})},
    };
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        const Outcome pc = run({.adapter = Adapter::vga, .traced = true}, file);
        EXPECT_EQ(pc.output, "No valid picture.\r\n");
        EXPECT_EQ(pc.exit_code, 3);
        // An empty trace means no port access, no store to video memory and no change of mode
        // before the refusal.
        EXPECT_THAT(pc.trace, IsEmpty());
    }
}

TEST(File, FieldsThatADepthDoesNotUseMayHoldAnything) {
    const Picture planar = small_picture(4);
    const Picture deep = noise({.width = 16, .height = 2, .bits_per_pixel = 8, .coded = false});
    // At 4 bits the line length follows from the width, so the bytes per line may be 0.
    EXPECT_THAT(run({Adapter::vga}, join({16, 2, 0, 4}, planar.palette, payload(planar))).screen,
                Shows(planar.on_screen(screen::vga_16)));
    // At 8 bits it is the other way round: the 16 bytes per line count and the width may be 0.
    EXPECT_THAT(run({Adapter::vga}, join({0, 2, 16, 8, 0x102}, deep.palette, payload(deep))).screen,
                Shows(deep.on_screen(screen::vga_256)));
}
