#pragma once
// Kinds of the shared data library's records and of the changes made to them. The values travel between
// the client's modules (device-tree node types, change notifications) and never change.

enum EKzDataType : int {
    KzData_None = 0,
    KzData_Car = 1,     // vehicle; stands for its recorder
    KzData_Device = 2,  // recorder
    KzData_Group = 3,
    KzData_Channel = 4,
    KzData_UserPermission = 5,
    KzData_FileDvrItem = 6,  // item of the first recording-folder table
    KzData_ChannelGroup = 7,
    KzData_Patrol = 8,
    KzData_FileDvrGroup = 9,    // recording folder
    KzData_FileDvrItemEx = 10,  // item of the second recording-folder table
    KzData_Download = 11,
};

enum EKzDataCmdType : int {
    KzDataCmd_Add = 1,
    KzDataCmd_Modify = 2,
    KzDataCmd_Refresh = 3,  // a table was reloaded or changed as a whole
    KzDataCmd_Delete = 4,
};
