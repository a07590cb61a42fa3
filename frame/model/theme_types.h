#pragma once

// Value types of the theme framework's layout properties.

enum class VisibilityType : int { Visible = 0, Hidden = 1, Collapsed = 2 };

enum class HorizontalAlignmentType : int { Stretch = 0, Left = 1, Center = 2, Right = 3 };

enum class VerticalAlignmentType : int { Stretch = 0, Top = 1, Center = 2, Bottom = 3 };

enum class WindowStateType : int { Normal = 0, Minimized = 1, Maximized = 2 };

enum class WindowStyleType : int { None = 0, SingleBorderWindow = 1, ThreeDBorderWindow = 2, ToolWindow = 3 };

enum class ResizeModeType : int { NoResize = 0, CanMinimize = 1, CanResize = 2, CanResizeWithGrip = 3 };

enum class WindowStartupLocationType : int { Manual = 0, CenterScreen = 1, CenterOwner = 2 };
