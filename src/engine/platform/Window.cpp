/*
 * Runs the SDL window and its OpenGL ES context, and carries input from the desktop to the game.
 * Open and OpenOffscreen both end in CreateWindow and differ in the video driver and in whether
 * the window counts as on screen. All handles live in one WindowState that belongs to the run, and
 * it tears them down. TakeEvents first brings SDL's text input in line with the game, then empties
 * the event queue through Take, which turns desktop points into viewport pixels. The window's size
 * goes to Screen, and the drawing and conversion code reads it back from there.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <stb_image.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Run.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Rendering.h"

namespace Tarvok {
namespace {

constexpr PixelSize kSmallestWindow{180, 320};
constexpr double kShareOfScreenHeight = 0.9;

struct WindowState {
    bool hasVideo = false;
    bool isOnScreen = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<Rect> textField;

    // The context goes before its window, and SDL itself last. Each step has its own check,
    // because opening may have thrown halfway.
    ~WindowState() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (hasVideo) SDL_Quit();
    }
};

WindowState& State() {
    return Run::Get<WindowState>();
}

[[noreturn]] void ThrowNoDisplay() {
    throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
}

// SDL falls back to a driver that shows nothing, and the game would then run unseen.
bool IsUnseenByAccident() {
    // SDL gives a null name until video is initialised, so this must run only after SDL_Init has
    // succeeded. Setting SDL_VIDEODRIVER counts as asking for such a driver.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
}

PixelSize SizeThatFitsScreen() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::kDefaultSize;
    // Counting in whole sixteenths keeps the shape at exactly 9:16, so a new window has no side
    // bars. A usable area of 2560x1600 gives the smaller of 90 and 284.4, hence a window of
    // 810x1440.
    const int sixteenths = Saturate<int>(std::min(usable.h * kShareOfScreenHeight / 16, usable.w / 9.0));
    return {sixteenths * 9, sixteenths * 16};
}

// The leak check at the end of a run under the address sanitizer can name what the GL driver and the display's
// libraries keep for good only while they are still loaded.
void KeepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            // The main program is listed with an empty name and is passed over.
            if (*library->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD brings in nothing new: it only finds a library that is loaded already, and
    // RTLD_NODELETE then pins it.
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

void CreateWindow(PixelSize size, Uint32 flags) {
    // SDL chooses the window's pixel format from these attributes, so they have to be set before
    // the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    WindowState& state = State();
    state.window = SDL_CreateWindow(Device::kProductName.data(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, flags | SDL_WINDOW_OPENGL);
    // Both handles are stored as soon as they exist, so that WindowState frees them if the check
    // below throws. Without a window the context stays null, and one check covers both failures.
    if (state.window) state.context = SDL_GL_CreateContext(state.window);
    if (!state.context)
        throw std::runtime_error(
            fmt::format("The game needs OpenGL ES 3.0, which is not to be had: {}", SDL_GetError()));
    KeepLibrariesLoaded();
}

void FollowWindowSize() {
    PixelSize pixels;
    // This asks for pixels, where SDL_GetWindowSize would give points. The two differ on a
    // high-density display.
    SDL_GL_GetDrawableSize(State().window, &pixels.x, &pixels.y);
    Screen::SetWindowSize(pixels);
}

// The desktop counts in points from the top left; on a high-density display a point is several pixels.
float PixelsPerPoint() {
    int height = 1;
    SDL_GetWindowSize(State().window, nullptr, &height);
    // Screen's height is that of the whole window, so the ratio holds with side bars too: 1920
    // pixels over 960 points make 2. A height of zero is raised to 1 to keep the division valid.
    return static_cast<float>(Screen::Height()) / static_cast<float>(std::max(height, 1));
}

Vec2 ToViewport(int x, int y) {
    // The half aims at the middle of the point. With one pixel to a point in a 1280x720 window,
    // whose viewport starts at 437, the point (637, 100) becomes (200.5, 619.5).
    const Vec2 pixel = (Vec2(x, y) + 0.5f) * PixelsPerPoint();
    return Vec2(pixel.x, Screen::Size().y - pixel.y) - Vec2(Screen::ViewportOrigin());
}

SDL_Rect ToPoints(const Rect& pixels) {
    // The reverse of ToViewport for a rectangle: its top edge is max.y here, because the desktop
    // counts downwards. Only the corner is shifted by the viewport's origin, while the size is
    // just scaled.
    const Vec2 topLeft = Vec2(pixels.min.x, Screen::Size().y - pixels.max.y) + Vec2(Screen::ViewportOrigin());
    const Vec4 points = Vec4(topLeft, pixels.Size()) / PixelsPerPoint();
    return {RoundTo<int>(points.x), RoundTo<int>(points.y), RoundTo<int>(points.z), RoundTo<int>(points.w)};
}

void FollowTextField() {
    const std::optional<Rect> field = Input::TextInputField();
    // The new field is stored and compared with the last one in one step, so SDL hears only of
    // changes.
    if (std::exchange(State().textField, field) == field) return;
    if (!field) return SDL_StopTextInput();
    SDL_Rect points = ToPoints(*field);
    // The place is set before text input starts, so that an input method can open its list beside
    // the field. A field that moves while input is active only updates the place.
    SDL_SetTextInputRect(&points);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

std::optional<EditKey> EditKeyOf(const SDL_Keysym& key) {
    struct Binding {
        SDL_Keycode key;
        Uint16 modifier;
        EditKey meaning;
    };
    constexpr Binding kBindings[] = {
        {SDLK_a, KMOD_CTRL, EditKey::SelectAll},    {SDLK_c, KMOD_CTRL, EditKey::Copy},
        {SDLK_x, KMOD_CTRL, EditKey::Cut},          {SDLK_v, KMOD_CTRL, EditKey::Paste},
        {SDLK_INSERT, KMOD_SHIFT, EditKey::Paste},  {SDLK_BACKSPACE, KMOD_NONE, EditKey::Backspace},
        {SDLK_DELETE, KMOD_NONE, EditKey::Delete},  {SDLK_LEFT, KMOD_NONE, EditKey::Left},
        {SDLK_RIGHT, KMOD_NONE, EditKey::Right},    {SDLK_HOME, KMOD_NONE, EditKey::Home},
        {SDLK_END, KMOD_NONE, EditKey::End},        {SDLK_RETURN, KMOD_NONE, EditKey::Enter},
        {SDLK_KP_ENTER, KMOD_NONE, EditKey::Enter}, {SDLK_ESCAPE, KMOD_NONE, EditKey::Escape},
    };
    // KMOD_CTRL and KMOD_SHIFT hold the bits of both the left and the right key, so either will
    // do. Bindings with KMOD_NONE match whatever modifiers are held, so Shift+Left still means
    // Left.
    for (const Binding& binding : kBindings)
        if (binding.key == key.sym && (binding.modifier == KMOD_NONE || (binding.modifier & key.mod) != 0))
            return binding.meaning;
    return std::nullopt;
}

bool IsAnyKeyHeld() {
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    return std::any_of(keys, keys + count, [](Uint8 held) { return held != 0; });
}

// SDL reports the first finger as the mouse, and keeps reporting a held mouse outside the window.
void Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_MOUSEMOTION: return Input::QueueMove(ToViewport(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::QueuePress(ToViewport(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::QueueRelease();
            return;
        case SDL_MOUSEWHEEL: return Input::QueueWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
            if (const std::optional<EditKey> key = EditKeyOf(event.key.keysym)) Input::QueueKeystroke(*key);
            return;
        case SDL_TEXTINPUT: return Input::QueueKeystroke(event.text.text);
        case SDL_TEXTEDITING: return Input::QueueComposition(event.edit.text);
        // SDL hands the extended text over to the receiver, so it has to be freed here, after it
        // has been queued.
        case SDL_TEXTEDITING_EXT: Input::QueueComposition(event.editExt.text); return SDL_free(event.editExt.text);
        case SDL_WINDOWEVENT:
            // The button may come up while another window has the focus, so a press ends here
            // rather than staying held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::QueueRelease();
            // The size is read again on every window event, which covers resizing without a case
            // of its own.
            return FollowWindowSize();
        default: return;
    }
}

PixelRect Viewport() {
    return {Screen::ViewportOrigin().x, Screen::ViewportOrigin().y, Screen::Width(), Screen::Height()};
}

std::string GraphicsText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // glGetString gives null when it fails, and a std::string must not be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

void Window::Open(std::optional<PixelSize> size) {
    // The click that brings the window to the front also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise a composition of more than ten Chinese characters comes in pieces, and only the last would show.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    WindowState& state = State();
    // The result is stored before anything can throw, so SDL is shut down even when the driver
    // turns out to be an unseen one.
    state.hasVideo = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!state.hasVideo || IsUnseenByAccident()) ThrowNoDisplay();

    CreateWindow(size ? *size : SizeThatFitsScreen(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    state.isOnScreen = true;
    SDL_SetWindowMinimumSize(state.window, kSmallestWindow.x, kSmallestWindow.y);
    // This acts on the current context, which SDL_GL_CreateContext has just set. Where it is
    // honoured, Present keeps to the display's refresh.
    SDL_GL_SetSwapInterval(1);
    // SDL turns text input on by itself on desktops without a screen keyboard. FollowTextField
    // starts it again when there is a field.
    SDL_StopTextInput();
    // The desktop may not grant the size asked for, so Screen takes the actual one.
    FollowWindowSize();
}

void Window::OpenOffscreen() {
    if (HasContext()) return;
    // The override priority beats an SDL_VIDEODRIVER set in the environment. isOnScreen stays
    // false here, which is how IsOpen tells this window from a visible one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    State().hasVideo = SDL_Init(SDL_INIT_VIDEO) == 0;
    CreateWindow(Screen::WindowSize(), SDL_WINDOW_HIDDEN);
}

bool Window::HasContext() {
    const WindowState* state = Run::Find<WindowState>();
    return state && state->context;
}

bool Window::IsOpen() {
    return HasContext() && State().isOnScreen;
}

void Window::Draw() {
    Rendering::DrawFrame(Screen::WindowSize().x, Screen::WindowSize().y, Viewport());
}

Screenshot Window::DrawScreenshot() {
    OpenOffscreen();
    Rendering::DrawFrame(Screen::WindowSize().x, Screen::WindowSize().y, Viewport(), true);
    // Only the viewport is read back, so side bars do not appear in the picture.
    return Rendering::Capture(Viewport());
}

void Window::TakeEvents(double waitSeconds) {
    FollowTextField();
    // With a null event SDL waits but leaves what came in the queue, and the loop below takes it.
    // A wait of 0.25 is 250 milliseconds.
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, Saturate<int>(waitSeconds * 1000));
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
    // SDL updates its keyboard state as it gathers events, so this is read after the loop.
    Input::QueueKeysHeld(IsAnyKeyHeld());
}

bool Window::IsMinimised() {
    return (SDL_GetWindowFlags(State().window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SetIcon(std::string_view picture) {
    PixelSize size;
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(picture.data()), static_cast<int>(picture.size()),
                              &size.x, &size.y, nullptr, STBI_rgb_alpha);
    if (!pixels) return;
    // The surface borrows the pixels without copying them, so it must be freed before they are.
    // STBI_rgb_alpha is 4, the bytes of a pixel, which makes a row of a 64-pixel icon 256 bytes.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, size.x * STBI_rgb_alpha, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(State().window, icon);
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

void Window::Present() {
    SDL_GL_SwapWindow(State().window);
}

std::string Window::Clipboard() {
    // SDL allocates this text for the caller. The pointer frees it with SDL_free, even if copying
    // it into the result throws.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::DescribeGraphics(SystemInformation& information) {
    information.graphicsName = GraphicsText(GL_RENDERER);
    information.graphicsVendor = GraphicsText(GL_VENDOR);
    information.graphicsVersion = GraphicsText(GL_VERSION);
}

}  // namespace Tarvok
