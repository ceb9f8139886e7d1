# Write the BFILE: the name to write it under.
form savefrm title=" Write BFILE " help="SAVEFRM" fm_load=0x2800 fm_flags=0xa2 ret_level=1
window rb=8 cb=9 re=15 ce=70 border=2 att=21 bdr_att=13 title_att=3
msgwin rb=24 cb=0 rows=1 cols=80 att=6

text "File name" rb=1 cb=2 att=21 link=1
field out_file rb=1 cb=14 picture="XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX" link=1 act_att=5 inact_att=4 skip_att=17
  help="OUT_FILE" fld_load=0x1
  msg="Name of the BFILE to write, up to 42 characters; an existing file is replaced"
button " Write BFILE " rb=4 cb=16 act=create_bfile act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="WRITE" fld_load=0x1 msg="Write the working file as a numbered BFILE under this name"
button " Quit " rb=4 cb=36 act=pb_quit act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="QUIT" fld_load=0x1 msg="Leave without writing"
