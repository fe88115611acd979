// The floor under the game's window figures: a bare window with the game's settings that clears and shows a frame
// 40 times a second, and does nothing else. It prints the processor share of one core that it used and its peak
// memory, so that the game's figures can be given as a multiple of what any window costs on this machine.
//
// Given a third argument, `picture`, it also draws one picture of the whole window a frame, blended over the clear
// colour, with a shader linked once: what any window that shows a picture holds beside the bare one.
//
// Given `rounds` alone, it keeps its window hidden and runs a round each time a line `SETTLE SECONDS` comes on its
// input, showing the window for it and printing the round's `floor_cpu_percent`; at the end of its input it prints its
// `floor_rss_mb`. One process can so be measured again and again beside a game that runs in between.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <sys/resource.h>

namespace {

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The game's window.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// Links a program that draws a picture's texels where it is told to, and leaves it in use with the picture bound.
bool prepareThePicture() {
    const auto shader = [](GLenum type, const char* source) {
        const GLuint made = glCreateShader(type);
        glShaderSource(made, 1, &source, nullptr);
        glCompileShader(made);
        return made;
    };
    const GLuint program = glCreateProgram();
    glAttachShader(program, shader(GL_VERTEX_SHADER, R"(
attribute vec2 position;
varying vec2 uv;
void main() {
    uv = position * 0.5 + 0.5;
    gl_Position = vec4(position, 0.0, 1.0);
})"));
    glAttachShader(program, shader(GL_FRAGMENT_SHADER, R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 uv;
void main() {
    gl_FragColor = texture2D(picture, uv);
})"));
    glBindAttribLocation(program, 0, "position");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) return false;
    glUseProgram(program);
    glReleaseShaderCompiler();

    // Half covered, in premultiplied colour, a texel a pixel.
    const std::vector<std::uint32_t> texels(kWidth * kHeight, 0x80204080u);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());

    static constexpr float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

/// Clears and shows a frame 40 times a second for `settleSeconds` and then `measuredSeconds`, and returns the share of
/// a core that the process used in the second span.
double run(SDL_Window* window, bool picture, double settleSeconds, double measuredSeconds) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kTick = std::chrono::microseconds(25000);
    const Clock::time_point start = Clock::now();
    const auto settled =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settleSeconds));
    const auto end =
        settled + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(measuredSeconds));
    double usedBefore = 0;
    bool measuring = false;
    int frame = 0;
    for (Clock::time_point next = start; Clock::now() < end; next += kTick) {
        if (!measuring && Clock::now() >= settled) {
            measuring = true;
            usedBefore = processorSeconds();
        }
        glClearColor(0.96f, 0.94f, 0.9f + 0.01f * (++frame % 2), 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (picture) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(next + kTick - Clock::now()).count();
        if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
    }
    return 100 * (processorSeconds() - usedBefore) / measuredSeconds;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool rounds = argc == 2 && std::string_view(argv[1]) == "rounds";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_floor: cannot open a display: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    // The game's own window settings.
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 0},
        {SDL_GL_STENCIL_SIZE, 8},
    };
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
    SDL_Window* window = SDL_CreateWindow(
        "floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (rounds ? SDL_WINDOW_HIDDEN : 0));
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bench_floor: OpenGL ES 2 is not available: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_GL_SetSwapInterval(1);
    const bool picture = argc > 3 && std::string_view(argv[3]) == "picture";
    if (picture && !prepareThePicture()) {
        std::fprintf(stderr, "bench_floor: the picture's shader does not link\n");
        return EXIT_FAILURE;
    }

    if (rounds) {
        double settleSeconds = 0, measuredSeconds = 0;
        while (std::scanf("%lf %lf", &settleSeconds, &measuredSeconds) == 2) {
            SDL_ShowWindow(window);
            std::printf("floor_cpu_percent %.2f\n", run(window, picture, settleSeconds, measuredSeconds));
            std::fflush(stdout);
            SDL_HideWindow(window);
        }
    } else {
        const double settleSeconds = argc > 1 ? std::atof(argv[1]) : 1.5;
        const double measuredSeconds = argc > 2 ? std::atof(argv[2]) : 5;
        std::printf("floor_cpu_percent %.2f\n", run(window, picture, settleSeconds, measuredSeconds));
    }
    std::printf("floor_rss_mb %.1f\n", peakMegabytes());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
